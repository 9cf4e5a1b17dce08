# Installs the desktop entry with an Exec line for the prefix: the program's name where its bin
# folder is on every PATH (/usr, /usr/local), else its full path, quoted as desktop entries
# quote (a backslash doubled once for the entry's string and once for its Exec quoting).
cmake_path(SET prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}/")
set(program fennimar)
if(NOT prefix MATCHES "^/usr/(local/)?$")
  set(program "${prefix}${FENNIMAR_BINDIR}/fennimar")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  set(program "\"${program}\"")
endif()
file(READ "${FENNIMAR_DESKTOP_ENTRY}" entry)
string(REPLACE "\nExec=fennimar " "\nExec=${program} " entry "${entry}")
set(destination "$ENV{DESTDIR}${prefix}${FENNIMAR_DATADIR}/applications/${FENNIMAR_DESKTOP_ENTRY_NAME}")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
