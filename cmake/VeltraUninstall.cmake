# Run at install time, after every other file is installed: writes share/veltra/uninstall.sh
# with the installed files' paths in the prefix (the manifest's, without DESTDIR).
set(files ${CMAKE_INSTALL_MANIFEST_FILES} "${CMAKE_INSTALL_PREFIX}/${VELTRA_UNINSTALL}")
list(REMOVE_DUPLICATES files)
list(JOIN files "\n" VELTRA_INSTALLED_FILES)
string(REPLACE "'" "'\\''" VELTRA_PREFIX_QUOTED "${CMAKE_INSTALL_PREFIX}")
veltra_install_generated("${VELTRA_UNINSTALL_TEMPLATE}" "${VELTRA_UNINSTALL}" PROGRAM)
