# cmake --install <build> --prefix <p> [--strip]: the editor in bin/, the transfer tool that only
# the editor starts in libexec/veltra/, the shipped language files and tables in share/veltra/, a
# desktop entry and its icon where desktops look, the manual page, the licence and its copyright
# file in share/doc/veltra/, and share/veltra/uninstall.sh, which removes all of it again without
# the build folder. Nothing the programs write is installed: that lives in each user's own folder
# (see common/ProgramFolder.h). The programs find the rest from their own executable, so the
# prefix can be chosen at install time. Every file goes through file(INSTALL) or
# veltra_install_generated, so DESTDIR stages all of them and the manifest names them as in the
# prefix; the install writes nothing into the build folder but CMake's own manifest.
#
# Every user runs what root installs, and sudo keeps the caller's umask (027 or 077 on hardened
# machines), which CMake applies to the folders it makes: the folders the install made are set to
# 755 at its end (VeltraInstallSteps.cmake), the files get fixed modes here.
include(GNUInstallDirs)
set(VELTRA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/veltra)
set(VELTRA_DIR_MODE OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(VELTRA_FILE_MODE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${VELTRA_DIR_MODE})
set(VELTRA_INSTALL_DIRS ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBEXECDIR}/veltra ${CMAKE_INSTALL_DATADIR}/veltra
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_MANDIR}/man1 ${VELTRA_DOCDIR})

install(CODE "
  set(VELTRA_INSTALL_DIRS \"${VELTRA_INSTALL_DIRS}\")
  set(VELTRA_BUILD_DIR \"${CMAKE_BINARY_DIR}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/VeltraInstallSteps.cmake\")
  veltra_install_begin()")
install(TARGETS Veltra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS transmit RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/veltra)
install(DIRECTORY ${VELTRA_APP_DIR}/Language ${VELTRA_APP_DIR}/resource DESTINATION ${CMAKE_INSTALL_DATADIR}/veltra
        FILE_PERMISSIONS ${VELTRA_FILE_MODE} DIRECTORY_PERMISSIONS ${VELTRA_DIR_MODE})
install(FILES ${VELTRA_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/man/Veltra.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/doc/copyright DESTINATION ${VELTRA_DOCDIR})
# The menu entry names the editor by its full path in the prefix given at install time, so it
# starts whether or not that bin/ is on the user's PATH.
install(CODE "
  set(VELTRA_EDITOR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Veltra\")
  veltra_install_generated(\"${CMAKE_SOURCE_DIR}/data/desktop/veltra.desktop\"
                           \"${CMAKE_INSTALL_DATADIR}/applications/veltra.desktop\" FILE)")
# Last: the uninstaller lists every file installed before it, and itself.
install(CODE "
  set(VELTRA_UNINSTALL_TEMPLATE \"${CMAKE_SOURCE_DIR}/cmake/uninstall.sh.in\")
  set(VELTRA_UNINSTALL \"${CMAKE_INSTALL_DATADIR}/veltra/uninstall.sh\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/VeltraUninstall.cmake\")
  veltra_install_end()")
