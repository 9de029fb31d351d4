# The user's folders that CTest gives every test program (HOME and the XDG
# folders of settings, data and caches, all under DOSSIER/home), checked to be
# left as they were: a test program keeps its own folders (tests/support/
# Principal.cpp), and whatever reaches the user's instead fails the run.
#
#   cmake -DDOSSIER=<folder> -DETAPE=avant -P DossiersUtilisateur.cmake
#     makes the folders afresh, with the settings a user would have there,
#     and notes what they hold;
#   cmake -DDOSSIER=<folder> -DETAPE=apres -P DossiersUtilisateur.cmake
#     fails, naming each entry added, removed or changed since.

cmake_minimum_required(VERSION 3.16)

if(NOT DOSSIER OR NOT ETAPE)
  message(FATAL_ERROR "DOSSIER and ETAPE are needed")
endif()
set(home "${DOSSIER}/home")
set(releve "${DOSSIER}/avant.txt")

# One line per entry under the home folder: its path, and for a file its
# SHA-256 (a folder: "dossier"), in path order.
function(relever sortie)
  file(GLOB_RECURSE entrees LIST_DIRECTORIES true RELATIVE "${home}" "${home}/*")
  list(SORT entrees)
  set(lignes "")
  foreach(e IN LISTS entrees)
    if(IS_DIRECTORY "${home}/${e}")
      list(APPEND lignes "${e} dossier")
    else()
      file(SHA256 "${home}/${e}" somme)
      list(APPEND lignes "${e} ${somme}")
    endif()
  endforeach()
  set(${sortie} "${lignes}" PARENT_SCOPE)
endfunction()

if(ETAPE STREQUAL "avant")
  file(REMOVE_RECURSE "${DOSSIER}")
  file(MAKE_DIRECTORY "${home}/.local/share" "${home}/.cache")
  # Settings of the program and of the toolkit, as a user has them.
  file(WRITE "${home}/.config/corvane/registre.ini"
       "[Software\\Corvane\\ZEM\\12.0\\Session]\nNombreBasesMemorisees=5\nBase 1=/home/prof/Lycee.ZEM\n")
  file(WRITE "${home}/.config/QtProject.conf" "[FileDialog]\nhistory=/home/prof\n")
  relever(lignes)
  string(REPLACE ";" "\n" texte "${lignes}")
  file(WRITE "${releve}" "${texte}\n")
elseif(ETAPE STREQUAL "apres")
  file(STRINGS "${releve}" avant)
  relever(apres)
  set(ecarts "")
  foreach(l IN LISTS avant)
    if(NOT l IN_LIST apres)
      string(APPEND ecarts "\n  removed or changed: ${l}")
    endif()
  endforeach()
  foreach(l IN LISTS apres)
    if(NOT l IN_LIST avant)
      string(APPEND ecarts "\n  added or changed: ${l}")
    endif()
  endforeach()
  if(ecarts)
    message(FATAL_ERROR "The tests wrote into the user's folders (${home}):${ecarts}")
  endif()
else()
  message(FATAL_ERROR "Unknown step ${ETAPE}")
endif()
