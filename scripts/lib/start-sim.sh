# Sourced by the scripts that need a running simulated switch:
#   start_sim NAME SIM [OPTION...]
# makes a private work directory ($work), starts SIM on a free loopback port
# with the options, sets $port once it listens (or prints the simulator's
# errors prefixed by NAME and exits 1), and stops the simulator and removes
# $work when the script ends.
work=""
sim_pid=""

stop_sim() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  [ -n "$work" ] && rm -rf "$work"
}

start_sim() {
  local name=$1 sim=$2
  shift 2
  work=$(mktemp -d "${TMPDIR:-/tmp}/qsx-$name.XXXXXX")
  trap stop_sim EXIT
  trap 'exit 130' INT TERM
  "$sim" --port 0 "$@" >"$work/sim.out" 2>"$work/sim.err" &
  sim_pid=$!
  port=""
  for _ in $(seq 1 100); do
    port=$(sed -n 's/^qsx-sim listening on udp:127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$work/sim.out")
    [ -n "$port" ] && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$port" ]; then
    echo "$name: the simulator did not start:" >&2
    cat "$work/sim.err" >&2
    exit 1
  fi
}
