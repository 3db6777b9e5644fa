# Installs one sample input, MATICE_VZORKA, as MATICE_VSTUP (a path under the install prefix), only
# where the user has none: an input that differs from the sample is the user's own and stays, and
# the new sample goes beside it as <name>.vzorka, as package managers keep an edited configuration.
get_filename_component(priecinok "${MATICE_VSTUP}" DIRECTORY)
get_filename_component(meno "${MATICE_VSTUP}" NAME)
set(skutocny "$ENV{DESTDIR}${MATICE_VSTUP}")
if(NOT EXISTS "${skutocny}")
  file(INSTALL DESTINATION "${priecinok}" TYPE FILE FILES "${MATICE_VZORKA}")
  return()
endif()
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${skutocny}")
file(SHA256 "${skutocny}" stary)
file(SHA256 "${MATICE_VZORKA}" novy)
if(stary STREQUAL novy)
  message(STATUS "Up-to-date: ${skutocny}")
else()
  message(STATUS "Kept your edited ${skutocny}; the new sample is beside it as ${meno}.vzorka")
  file(INSTALL DESTINATION "${priecinok}" TYPE FILE FILES "${MATICE_VZORKA}" RENAME "${meno}.vzorka")
endif()
