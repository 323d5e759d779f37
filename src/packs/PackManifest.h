#pragma once

#include "model/project/PackFolder.h"

namespace Orvane
{

/** What a pack's "manifest.xml" says about the pack. */
struct PackManifest
{
    static constexpr auto fileName = PackFolder::manifestFileName;

    juce::String name;
    juce::String plugin;     /**< The name of the instrument that the pack was made for. */
    juce::String appVersion; /**< The version of the instrument that wrote the pack. */
    juce::String cover;      /**< The cover image's path, relative to the pack's root. */
    juce::Time created;

    /** Reads the attributes of a root element of any name. */
    static PackManifest fromXml (const juce::XmlElement& root);

    /** The trimmed names of the presets that a root element lists, each once and none empty. */
    static juce::StringArray readPresetNames (const juce::XmlElement& root);

    [[nodiscard]] static bool writeToFolder (const juce::File& folder, const PackManifest& manifest,
                                             const juce::StringArray& presetNames);
};

} // namespace Orvane
