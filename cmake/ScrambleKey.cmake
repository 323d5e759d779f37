# Checks ORVANE_SCRAMBLE_KEY and turns it into a compile definition. It travels as a list of numbers, so no
# character in it means anything to CMake, a shell or the compiler.

string(LENGTH "${ORVANE_SCRAMBLE_KEY}" key_length)

if(NOT key_length EQUAL 32)
    message(FATAL_ERROR "ORVANE_SCRAMBLE_KEY must be exactly 32 bytes long, not ${key_length}.")
endif()

string(HEX "${ORVANE_SCRAMBLE_KEY}" key_digits)
string(REGEX REPLACE "(..)" ",0x\\1" key_bytes "${key_digits}")
string(SUBSTRING "${key_bytes}" 1 -1 key_bytes)
set(ORVANE_SCRAMBLE_KEY_DEFINITION "ORVANE_SCRAMBLE_KEY_BYTES=${key_bytes}")
