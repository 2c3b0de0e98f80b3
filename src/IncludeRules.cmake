# Shared by the layer checks (cmake -P scripts): the project includes of a
# folder's sources that do not match the allowed pattern, appended to the
# variable named by out as "  <file relative to base>: <include>" lines. A
# name without a folder is the unit's own header or a generated one.
function(kv_forbidden_includes folder allowed base out)
  set(found "${${out}}")
  file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      if(NOT included MATCHES "/" OR included MATCHES "${allowed}")
        continue()
      endif()
      file(RELATIVE_PATH shown "${base}" "${source}")
      string(APPEND found "  ${shown}: ${included}\n")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
