# Where the project installs (GNU layout, relative to the prefix):
#   programs             ${CMAKE_INSTALL_BINDIR}
#   private helpers      ${KV_INSTALL_HELPERDIR}   (libexec/<project>)
#   data                 ${KV_INSTALL_DATADIR}     (share/<project>)
#   manual pages         ${CMAKE_INSTALL_MANDIR}/man1
# Programs find their data and helpers relative to their own directory
# (support/KvProgramFiles.h), so any prefix and DESTDIR work.
#
# A program joins the install with one line in its own CMakeLists.txt:
#   kv_install_program(TARGET [HELPER] [MANUAL "one-line summary"])
# HELPER installs it among the private helpers instead of the programs;
# MANUAL generates its manual page from its --help and --version (help2man).
include(GNUInstallDirs)

set(KV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
set(KV_INSTALL_HELPERDIR ${CMAKE_INSTALL_LIBEXECDIR}/${PROJECT_NAME})

find_program(KV_HELP2MAN help2man)
find_program(KV_GZIP gzip)
if(KV_BUILD_GUI AND NOT KV_HELP2MAN)
  message(STATUS "help2man not found: no manual pages (scripts/deps.sh installs it)")
endif()

function(kv_install_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "HELPER" "MANUAL" "")
  if(arg_HELPER)
    install(TARGETS ${target} RUNTIME DESTINATION ${KV_INSTALL_HELPERDIR})
  else()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  if(NOT arg_MANUAL OR NOT KV_HELP2MAN OR NOT KV_GZIP OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  # The page is the program's own --help and --version, so it cannot drift.
  set(page ${PROJECT_BINARY_DIR}/man/${target}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${KV_HELP2MAN} --no-info --section=1 --name=${arg_MANUAL}
            --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${KV_GZIP} -9nf ${page}
    DEPENDS ${target}
    COMMENT "Manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}-manual ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
