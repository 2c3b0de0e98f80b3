# What the install holds beside the programs, and the Debian package:
#   cmake --install build --prefix PREFIX     (DESTDIR honoured)
#   cd build && cpack -G DEB                  (qsx5100xt_VERSION_ARCH.deb)

# The installed layout reaches the programs through support/KvProgramFiles.cpp
# alone: a new version or install directory rebuilds that one unit.
file(RELATIVE_PATH kv_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${KV_INSTALL_DATADIR})
file(RELATIVE_PATH kv_helpers_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${KV_INSTALL_HELPERDIR})
set(kv_program_files_dirs ${PROJECT_SOURCE_DIR}/src)
if(TARGET qsx-sim)
  list(APPEND kv_program_files_dirs ${PROJECT_SOURCE_DIR}/sim)
endif()
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/support/KvProgramFiles.cpp
  DIRECTORY ${kv_program_files_dirs}
  PROPERTIES COMPILE_DEFINITIONS
    "KV_PROJECT_VERSION=\"${PROJECT_VERSION}\";KV_DATA_FROM_BIN=\"${kv_data_from_bin}\";KV_HELPERS_FROM_BIN=\"${kv_helpers_from_bin}\"")

# The simulator's data files and the module's help page.
if(TARGET qsx-sim)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/sim/data/ DESTINATION ${KV_INSTALL_DATADIR}/sim-data
          FILES_MATCHING PATTERN "*.sim")
endif()
if(TARGET qsx-module)
  install(FILES ${PROJECT_SOURCE_DIR}/src/shell/help/qsx-module-help.html DESTINATION ${KV_INSTALL_DATADIR})
  # The desktop's menu entry and its icon in the hicolor theme.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/qsx-module.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/qsx-module.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# Debian wants the copyright file and a compressed change log in the
# package's documentation directory.
set(kv_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${kv_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/packaging/changelog
  COMMAND ${KV_GZIP} -9nf ${PROJECT_BINARY_DIR}/packaging/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${kv_changelog})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${kv_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Korvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "QSX-5100-XT module team <qsx-module@korvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "device-management module for the Korvane QSX-5100-XT switch")
set(CPACK_PACKAGE_DESCRIPTION
  "Manages one Korvane QSX-5100-XT Ethernet switch over SNMP v1, v2c and v3:
a live front panel, generic views of the switch's settings and tables,
feature dialogs and device-wide commands (qsx-module).
.
Also contains a simulated switch for demonstrations and tests (qsx-sim)
and a command-line tool for scripting (qsxctl).")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Help > Help opens the help page with the desktop's viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
