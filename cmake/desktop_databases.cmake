# update_desktop_databases(DATADIR): rebuilds the MIME database and the desktop entries' MIME
# cache under a data folder, as the packages' triggers do for /usr/share. Without the programs
# it says the two commands instead.
function(update_desktop_databases datadir)
  foreach(step "FENNIMAR_UPDATE_MIME_DATABASE;mime" "FENNIMAR_UPDATE_DESKTOP_DATABASE;applications")
    list(GET step 0 program)
    list(GET step 1 folder)
    if(NOT IS_DIRECTORY "${datadir}/${folder}")
      continue()
    endif()
    if(EXISTS "${${program}}")
      execute_process(COMMAND "${${program}}" "${datadir}/${folder}" RESULT_VARIABLE failed)
      if(NOT failed)
        continue()
      endif()
    endif()
    message(WARNING "Run the desktop's database update yourself:\n"
                    "  update-mime-database ${datadir}/mime\n"
                    "  update-desktop-database ${datadir}/applications")
    return()
  endforeach()
endfunction()
