cmake_minimum_required(VERSION 3.22)

set(ORVANE_SCRAMBLE_KEY [[";\$<#ü000000000000000000000000]])
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/ScrambleKey.cmake")

string(REPEAT ",0x30" 24 zeros)

if(NOT ORVANE_SCRAMBLE_KEY_DEFINITION STREQUAL "ORVANE_SCRAMBLE_KEY_BYTES=0x22,0x3b,0x5c,0x24,0x3c,0x23,0xc3,0xbc${zeros}")
    message(FATAL_ERROR "The key became ${ORVANE_SCRAMBLE_KEY_DEFINITION}")
endif()
