/*
 * Holds the module's two fixed user texts, the --help page and the message for a start without
 * arguments. Each function returns a pointer to a string literal, so the text lives for the whole
 * program and callers must not free or change it. main writes the usage text unchanged with fputs.
 */
#include "shell/ModuleUsage.h"

const char *KvModuleUsage()
{
    // A raw string literal: the quotes and the registry key's backslashes appear exactly as
    // written. Nothing precedes "Usage:", and the text ends in a newline before the closing
    // delimiter, so fputs adds no line of its own.
    return R"(Usage: qsx-module /IADDRESS [SWITCH...] [--open "MENU > PATH"]
  or:  qsx-module --print-menu

Manages one Korvane QSX-5100-XT switch over SNMP v1, v2c and v3: its live
front panel, the views and dialogs of its main menu and its device commands.
The management system starts it with one argument per setting; each argument
is searched for the switches below in this order, and the rest of the
argument is the value.

Switches:
  /IADDRESS       the switch's address (required)
  /RTEXT          read community (default "tarnup")
  /WTEXT          write community (default "kelvoss")
  /vN             SNMP version: 0 SNMPv1 (default), 1 SNMPv2c, 3 SNMPv3
  /tN             UDP port (SNMPv3; for v1 and v2c use the per-device file)
  /cTEXT          SNMPv3 context name
  /dTEXT          SNMPv3 context engine ID
  /mN             security model (3: user-based)
  /lN             security level: 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
  /nTEXT          SNMPv3 user name
  /ATEXT          authentication password
  /PTEXT          privacy password
  /aN             authentication protocol: 1 none, 2 HMAC-MD5, 3 HMAC-SHA
  /pN             privacy protocol: 1 none, 2 DES, 4 AES-128

Options:
  --open PATH     open that menu entry once the main window is up, as a
                  click would (the paths of --print-menu)
  --print-menu    print every menu entry, one per line:
                  path, kind, viewer switch or dialog, enabled or disabled
  --help          show this text and exit
  --version       show the version and exit

Files:
  CONFDIR/ADDRESS.cfg  the per-device file (section [Program Information]):
                  port, version and SNMPv3 settings of the switch
  ~/.config/Korvane/registry.ini  the management system's registry entries
                  (QSX_MODULE_REGISTRY names another file); the entry
                  [SOFTWARE\Korvane\Talmor5.1\MibFile] Path= gives CONFDIR

Example:
  qsx-module /I192.0.2.10 /Rpublic /Wprivate
  qsx-module /I192.0.2.10 /v3 /t161 /m3 /l3 /nops /a3 /p4 /Aauth-secret /Pprivacy-secret
)";
}

const char *KvNoParameterText()
{
    // Adjacent literals are joined at compile time into one string. The quotes around the help
    // command are escaped, and unlike the usage text this one ends without a newline.
    return "No parameter input\n\n"
           "The module manages one switch and is started with that switch's address and "
           "SNMP settings, normally by the management system. To start it by hand:\n\n"
           "qsx-module /I192.0.2.10 /Rpublic /Wprivate\n\n"
           "\"qsx-module --help\" and \"man qsx-module\" list every switch.";
}
