# The registry's check of one row's compiler flags against the instruction sets it requires:
#   cmake -DPRIZNAKY=<flags> -DINSTRUKCIE=<sets> -P check_kandidati.cmake   (lists joined by commas)
# prints "accepted", or ends with the registry's refusal.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../common/jadra/kandidati.cmake)
string(REPLACE "," ";" priznaky "${PRIZNAKY}")
string(REPLACE "," ";" instrukcie "${INSTRUKCIE}")
matice_over_instrukcie(skuska "${priznaky}" "${instrukcie}")
message(STATUS "accepted")
