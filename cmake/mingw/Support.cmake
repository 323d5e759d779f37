# What a build with Toolchain.cmake needs beyond any other: Wine, codecs and GoogleTest.

configure_file("${CMAKE_CURRENT_LIST_DIR}/wine.in" "${PROJECT_BINARY_DIR}/wine" @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine")

# Debian's JUCE comes without its codecs, and of those only zlib is packaged for MinGW.
target_compile_definitions(orvane_juce PUBLIC JUCE_USE_DIRECTWRITE=0 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)
target_link_libraries(orvane_juce PUBLIC z)

# So the graphics module is compiled without its PNG and JPEG loaders, and ImageFormats.cpp takes their place.
set(graphics_source "${JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp")
set(graphics_without_loaders "${PROJECT_BINARY_DIR}/mingw/juce_graphics.cpp")

file(READ "${graphics_source}" graphics_text)
string(REGEX REPLACE "#include \"image_formats/juce_(JPEG|PNG)Loader.cpp\"" "" graphics_text "${graphics_text}")
file(CONFIGURE OUTPUT "${graphics_without_loaders}" CONTENT "@graphics_text@" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${graphics_source}")

set_source_files_properties("${graphics_source}" PROPERTIES HEADER_FILE_ONLY ON)
set_source_files_properties("${graphics_without_loaders}" PROPERTIES INCLUDE_DIRECTORIES "${JUCE_MODULES_DIR}/juce_graphics")
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/ImageFormats.cpp" PROPERTIES INCLUDE_DIRECTORIES /usr/include/stb)
target_sources(orvane_juce PRIVATE "${graphics_without_loaders}" "${CMAKE_CURRENT_LIST_DIR}/ImageFormats.cpp")

if(ORVANE_BUILD_TESTS)
    set(gtest_folder /usr/src/googletest/googletest)
    add_library(orvane_gtest STATIC "${gtest_folder}/src/gtest-all.cc")
    add_library(GTest::gtest ALIAS orvane_gtest)
    target_include_directories(orvane_gtest SYSTEM PUBLIC "${gtest_folder}/include" PRIVATE "${gtest_folder}")
    target_compile_options(orvane_gtest PRIVATE -O1)
endif()
