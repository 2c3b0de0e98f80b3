# Run by the build (cmake -P): a feature folder of src/dialogs includes only
# its own files, the dialog kit and the layers below the dialogs; the kit
# includes only those layers. Any other include of the project fails the
# build and names the file and the line.
#   -DDIALOGS_DIR=<src/dialogs> -DSTAMP=<file written when all is well>
include("${CMAKE_CURRENT_LIST_DIR}/../IncludeRules.cmake")

set(below "snmp|support|binding|views|panel|platform")
file(GLOB folders LIST_DIRECTORIES true "${DIALOGS_DIR}/*")
set(faults "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  get_filename_component(family "${folder}" NAME)
  if(family STREQUAL "kit")
    set(allowed "^(dialogs/kit|${below})/")
  else()
    set(allowed "^(dialogs/kit|dialogs/${family}|${below})/")
  endif()
  kv_forbidden_includes("${folder}" "${allowed}" "${DIALOGS_DIR}/.." faults)
endforeach()
if(faults)
  message(FATAL_ERROR "A dialog folder includes another feature folder or src/shell "
    "(move what two families share into src/dialogs/kit):\n${faults}")
endif()
file(TOUCH "${STAMP}")
