# Installs one sample input, MATICE_VZORKA, as MATICE_VSTUP (a path under the install prefix) and
# records the sample's hash in MATICE_ZAZNAM, in the installed tree itself, so that a later install
# (from any build folder) knows what it put there. An input that still holds the recorded sample is
# untouched and takes the new one; an input that differs is the user's own and stays, with the new
# sample beside it as <name>.vzorka, as package managers keep an edited configuration. Without a
# record (an install by an earlier release) an input counts as untouched only when it holds the
# new sample. The manifest lists paths without DESTDIR, as CMake's own entries do.
get_filename_component(priecinok "${MATICE_VSTUP}" DIRECTORY)
get_filename_component(meno "${MATICE_VSTUP}" NAME)
set(skutocny "$ENV{DESTDIR}${MATICE_VSTUP}")
set(zaznam "$ENV{DESTDIR}${MATICE_ZAZNAM}")
file(SHA256 "${MATICE_VZORKA}" novy)
set(upraveny FALSE)
if(EXISTS "${skutocny}")
  file(SHA256 "${skutocny}" teraz)
  set(nainstalovany "${novy}")
  if(EXISTS "${zaznam}")
    file(STRINGS "${zaznam}" nainstalovany LIMIT_COUNT 1)
  endif()
  if(NOT teraz STREQUAL nainstalovany)
    set(upraveny TRUE)
  endif()
endif()
if(upraveny)
  message(STATUS "Kept your edited ${skutocny}; the new sample is beside it as ${meno}.vzorka")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${MATICE_VSTUP}")
  file(INSTALL DESTINATION "${priecinok}" TYPE FILE FILES "${MATICE_VZORKA}" RENAME "${meno}.vzorka")
  if(EXISTS "${zaznam}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${MATICE_ZAZNAM}")  # what was installed, for the uninstall
  endif()
else()
  file(INSTALL DESTINATION "${priecinok}" TYPE FILE FILES "${MATICE_VZORKA}")
  file(WRITE "${zaznam}" "${novy}\n")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${MATICE_ZAZNAM}")
endif()
