# orvane_juce: the JUCE modules, compiled once for the plug-in, the tools and the tests.

find_package(JUCE CONFIG REQUIRED)

add_library(orvane_juce STATIC)

# A JUCE module hands its sources to every target that links it. They move into this library instead,
# and the modules go on carrying their definitions, include folders and system libraries.
foreach(module IN ITEMS
        core events data_structures graphics gui_basics gui_extra
        audio_basics audio_devices audio_formats audio_processors audio_processors_headless audio_utils dsp)
    if(TARGET juce_${module})
        get_target_property(module_sources juce_${module} INTERFACE_SOURCES)
        set_target_properties(juce_${module} PROPERTIES INTERFACE_SOURCES "")
        target_sources(orvane_juce PRIVATE ${module_sources})
        target_link_libraries(orvane_juce PUBLIC juce::juce_${module})

        # JUCE's GIF loader, which only decodes JUCE's own mouse cursors here, starts by reading buffer[-2].
        if(module STREQUAL "graphics" AND ORVANE_SANITIZERS MATCHES "undefined")
            set_property(SOURCE ${module_sources} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=bounds)
        endif()
    endif()
endforeach()

target_compile_definitions(orvane_juce
    PRIVATE
        JUCE_STANDALONE_APPLICATION=0
    PUBLIC
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_MODAL_LOOPS_PERMITTED=1 # the host and the tests run the message loop in slices; the plug-in never does
        JUCE_PLUGINHOST_VST3=1
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0)

# Distributions ship JUCE without its own copies of the codecs, so it calls the system's. Upstream JUCE compiles its
# copies into namespaces of its own, which leaves the system's libpng and libjpeg to our image decoder alone.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(codecs REQUIRED IMPORTED_TARGET zlib libpng libjpeg flac vorbis vorbisfile vorbisenc ogg)
    target_link_libraries(orvane_juce PUBLIC PkgConfig::codecs)
endif()
