# Run by the build (cmake -P): the folders of src include only downwards.
#   shell → dialogs → views, binding, panel → snmp, platform → support
# A folder may include itself, the folders of its own level and those
# below; any other include of the project fails the build and names the
# file and the include. (Inside src/dialogs, CheckDialogLayers.cmake keeps
# the feature folders apart.)
#   -DSRC_DIR=<src> -DSTAMP=<file written when all is well>
include("${CMAKE_CURRENT_LIST_DIR}/IncludeRules.cmake")

set(bottom "snmp|platform|support")
set(middle "views|binding|panel|${bottom}")
set(allowed_shell ".*")
set(allowed_dialogs "dialogs|${middle}")
set(allowed_views "${middle}")
set(allowed_binding "${middle}")
set(allowed_panel "${middle}")
set(allowed_snmp "${bottom}")
set(allowed_platform "${bottom}")
set(allowed_support "support")

file(GLOB layers LIST_DIRECTORIES true "${SRC_DIR}/*")
set(faults "")
foreach(folder IN LISTS layers)
  if(NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  get_filename_component(layer "${folder}" NAME)
  if(NOT DEFINED allowed_${layer})
    string(APPEND faults "  ${layer}/: a folder with no place in the layers (add it to src/CheckLayers.cmake)\n")
    continue()
  endif()
  kv_forbidden_includes("${folder}" "^(${allowed_${layer}})/" "${SRC_DIR}" faults)
endforeach()
if(faults)
  message(FATAL_ERROR "An include runs up the layers (shell, dialogs, views/binding/panel, "
    "snmp/platform, support; move the code down or hand it over through an interface):\n${faults}")
endif()
file(TOUCH "${STAMP}")
