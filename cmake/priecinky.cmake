# Before an install puts anything in place: which of the folders it fills, MATICE_PRIECINKY (paths
# under the install prefix, without DESTDIR), and their parents up to the prefix itself, do not
# exist yet. Those are the install's own, and the uninstall removes them once they are empty;
# every folder that was there before stays. They are added to the record MATICE_ZAZNAM_PRIECINKOV
# in the installed tree, which keeps the folders of earlier installs too (installing again creates
# none of them), and the record goes into the manifest, so the uninstall removes it as well.
set(zaznam "$ENV{DESTDIR}${MATICE_ZAZNAM_PRIECINKOV}")
set(vytvorene)
if(EXISTS "${zaznam}")
  file(STRINGS "${zaznam}" vytvorene)
endif()
foreach(priecinok IN LISTS MATICE_PRIECINKY)
  while(NOT IS_DIRECTORY "$ENV{DESTDIR}${priecinok}")
    list(APPEND vytvorene "${priecinok}")
    if(priecinok STREQUAL CMAKE_INSTALL_PREFIX)
      break()
    endif()
    get_filename_component(priecinok "${priecinok}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES vytvorene)
string(REPLACE ";" "\n" riadky "${vytvorene}")
file(WRITE "${zaznam}" "${riadky}\n")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${MATICE_ZAZNAM_PRIECINKOV}")
