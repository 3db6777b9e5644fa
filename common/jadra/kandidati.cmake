# Refuses a row whose compiler flags let the compiler use an instruction set that the row does not
# require of the processor: its source would then run where that set is missing, and end in an
# illegal instruction. A flag -m<set> needs <set> among the row's sets (GCC's flag and
# __builtin_cpu_supports name the sets alike); -march names none and is refused.
function(matice_over_instrukcie meno priznaky instrukcie)
  foreach(priznak IN LISTS priznaky)
    if(priznak MATCHES "^-march=")
      message(FATAL_ERROR "kandidati.txt, ${meno}: ${priznak} names no instruction set; give each as -m<set> and require it")
    elseif(priznak MATCHES "^-m([a-z0-9.]+)$" AND NOT CMAKE_MATCH_1 IN_LIST instrukcie)
      message(FATAL_ERROR "kandidati.txt, ${meno}: ${priznak} needs the instruction set ${CMAKE_MATCH_1}, "
                          "which the row does not require (after the bar: ${instrukcie})")
    endif()
  endforeach()
endfunction()

# Reads kandidati.txt: for every row built on this processor, MATICE_KANDIDATI gets its name, and
# MATICE_KANDIDAT_<name>_BAJTOV, _PRIZNAKY and _INSTRUKCIE its vector bytes, compiler flags and
# instruction sets (lists).
function(matice_nacitaj_kandidatov subor)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(procesor x86_64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    set(procesor aarch64)
  else()
    set(procesor ${CMAKE_SYSTEM_PROCESSOR})
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${subor})
  file(STRINGS ${subor} riadky REGEX "^[a-z]")
  set(kandidati)
  foreach(riadok IN LISTS riadky)
    string(FIND "${riadok}" "|" bar)
    string(SUBSTRING "${riadok}" 0 ${bar} vlavo)
    math(EXPR za "${bar} + 1")
    string(SUBSTRING "${riadok}" ${za} -1 vpravo)
    separate_arguments(vlavo UNIX_COMMAND "${vlavo}")
    separate_arguments(vpravo UNIX_COMMAND "${vpravo}")
    list(POP_FRONT vlavo meno pre bajtov)
    if(NOT pre STREQUAL "*" AND NOT pre STREQUAL procesor)
      continue()
    endif()
    matice_over_instrukcie(${meno} "${vlavo}" "${vpravo}")
    list(APPEND kandidati ${meno})
    set(MATICE_KANDIDAT_${meno}_BAJTOV ${bajtov} PARENT_SCOPE)
    set(MATICE_KANDIDAT_${meno}_PRIZNAKY "${vlavo}" PARENT_SCOPE)
    set(MATICE_KANDIDAT_${meno}_INSTRUKCIE "${vpravo}" PARENT_SCOPE)
  endforeach()
  set(MATICE_KANDIDATI ${kandidati} PARENT_SCOPE)
endfunction()

# One line per candidate, in the registry's order, for the C++ table:
#   MATICE_KANDIDAT(name, vector bytes, MATICE_MA("set") && MATICE_MA("set") ...)
# the last the test of the processor that the row asks for (true where it asks for none), so that
# the code names no instruction set of its own.
function(matice_zapis_kandidatov vystup)
  set(obsah "// Made by CMake from kandidati.txt: the candidates built for this processor.\n")
  foreach(meno IN LISTS MATICE_KANDIDATI)
    set(podpora)
    foreach(instrukcia IN LISTS MATICE_KANDIDAT_${meno}_INSTRUKCIE)
      list(APPEND podpora "MATICE_MA(\"${instrukcia}\")")
    endforeach()
    if(podpora)
      list(JOIN podpora " && " podpora)
    else()
      set(podpora true)
    endif()
    string(APPEND obsah "MATICE_KANDIDAT(${meno}, ${MATICE_KANDIDAT_${meno}_BAJTOV}, ${podpora})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${vystup} CONTENT "${obsah}")
endfunction()
