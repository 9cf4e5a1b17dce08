# The last step of an installation. Into a staging folder (DESTDIR: a package build, the tests)
# it does nothing more, since a package's triggers update the desktop's databases. Into a prefix
# itself it updates them, as no package trigger will, so that file managers know .TQD files and
# offer the program; and it keeps the list of the files it installed there, for the uninstall
# target, apart from install_manifest.txt, which every later installation writes over.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
cmake_path(SET prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}/")
include(${FENNIMAR_SOURCE_DIR}/cmake/desktop_databases.cmake)
update_desktop_databases("${prefix}${FENNIMAR_DATADIR}")

# One record for each prefix; installing there again adds to it.
string(MAKE_C_IDENTIFIER "${prefix}" record)
set(record "${FENNIMAR_INSTALL_RECORDS}/${record}.cmake")
set(files)
if(EXISTS "${record}")
  include("${record}")
endif()
list(APPEND files ${CMAKE_INSTALL_MANIFEST_FILES})
list(REMOVE_DUPLICATES files)
file(WRITE "${record}" "set(prefix [==[${prefix}]==])\nset(files [==[${files}]==])\n")
