# Install-time steps of VeltraInstall.cmake (run by cmake --install, in its scope).
cmake_policy(VERSION 3.25) # cmake --install runs this without the project's policies

# Notes the folders the install is about to make, so that veltra_install_end can open them to
# every user whatever the installing umask; folders that were there keep their modes.
function(veltra_install_begin)
  set(made)
  foreach(dir IN LISTS VELTRA_INSTALL_DIRS)
    set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dir}")
    while(NOT IS_DIRECTORY "${path}" AND NOT path IN_LIST made)
      list(APPEND made "${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
  set(VELTRA_MADE_DIRS "${made}" PARENT_SCOPE)
endfunction()

# Writes a file made from a template (@VAR@ replaced) straight into the prefix (DESTDIR staged)
# and names it in the manifest: a file that depends on the prefix chosen at install time, made
# without a copy in the build folder. KIND is FILE (mode 644) or PROGRAM (755).
function(veltra_install_generated template relative kind)
  set(target "${CMAKE_INSTALL_PREFIX}/${relative}")
  message(STATUS "Installing: $ENV{DESTDIR}${target}")
  configure_file("${template}" "$ENV{DESTDIR}${target}" @ONLY)
  set(mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  if(kind STREQUAL "PROGRAM")
    list(APPEND mode OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
  endif()
  file(CHMOD "$ENV{DESTDIR}${target}" PERMISSIONS ${mode})
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${target}" PARENT_SCOPE)
endfunction()

# Opens the folders the install made, and clears the way for CMake's manifest: after a sudo
# install the old one is root's, and the owner of the build folder could not write it again
# (removing it is theirs to do).
function(veltra_install_end)
  foreach(dir IN LISTS VELTRA_MADE_DIRS)
    if(IS_DIRECTORY "${dir}")
      file(CHMOD "${dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
  if(CMAKE_INSTALL_COMPONENT)
    file(REMOVE "${VELTRA_BUILD_DIR}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
  else()
    file(REMOVE "${VELTRA_BUILD_DIR}/install_manifest.txt")
  endif()
endfunction()
