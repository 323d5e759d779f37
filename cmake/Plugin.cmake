# Orvane_VST3: the plug-in module, inside the bundle folder ORVANE_BUNDLE_DIR, which is named after the product.

# Hosts tell plug-ins apart by the product's name and code, so an instrument of one's own needs its own of both.
# Once shipped, they never change.
set(ORVANE_PRODUCT_NAME "Orvane" CACHE STRING "The plug-in's name, which also names its bundle folder")
set(ORVANE_PLUGIN_CODE "Orvn" CACHE STRING "The plug-in's code: four letters, the first a capital")

set(ORVANE_BUNDLE_DIR "${PROJECT_BINARY_DIR}/${ORVANE_PRODUCT_NAME}.vst3")
string(MAKE_C_IDENTIFIER "${ORVANE_PRODUCT_NAME}" bundle_id)
string(TOLOWER "${bundle_id}" bundle_id)

juce_add_plugin(Orvane
    PRODUCT_NAME "${ORVANE_PRODUCT_NAME}"
    COMPANY_NAME "KQ ORVANE"
    BUNDLE_ID "com.kqorvane.${bundle_id}"
    PLUGIN_MANUFACTURER_CODE Kqor
    PLUGIN_CODE "${ORVANE_PLUGIN_CODE}"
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
