# Orvane_VST3: the plug-in module, inside the bundle folder ORVANE_BUNDLE_DIR.

set(ORVANE_BUNDLE_DIR "${PROJECT_BINARY_DIR}/Orvane.vst3")

# Hosts know the instrument by the two codes: they never change.
juce_add_plugin(Orvane
    PRODUCT_NAME "Orvane"
    COMPANY_NAME "KQ ORVANE"
    BUNDLE_ID "com.kqorvane.orvane"
    PLUGIN_MANUFACTURER_CODE Kqor
    PLUGIN_CODE Orvn
    FORMATS VST3
    VST3_CATEGORIES Instrument Synth
    IS_SYNTH TRUE
    NEEDS_MIDI_INPUT TRUE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    COPY_PLUGIN_AFTER_BUILD FALSE
    VST3_AUTO_MANIFEST FALSE) # JUCE 8 would look for the module in a folder of its own

target_sources(Orvane PRIVATE "${PROJECT_SOURCE_DIR}/src/engine/processor/CreatePlugin.cpp")
target_link_libraries(Orvane PUBLIC orvane_processor)

if(WIN32)
    set(module_folder "x86_64-win")
else()
    set(module_folder "${JUCE_TARGET_ARCHITECTURE}-linux")
endif()

# The generator expression keeps multi-configuration generators from adding a folder of their own.
set_target_properties(Orvane_VST3 PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "$<1:${ORVANE_BUNDLE_DIR}/Contents/${module_folder}>")
