/*
 * Converts between a PackManifest and the XML of a pack's manifest. The preset names are not part
 * of the struct: writeToFolder takes them as an argument and stores them as child elements, from
 * which readPresetNames gets them back.
 */
#include "packs/PackManifest.h"

#include "model/files/SafeFiles.h"
#include "model/records/Ids.h"

#include <unordered_set>

namespace Orvane
{
namespace
{

constexpr int formatVersion = 1;

} // namespace

PackManifest PackManifest::fromXml (const juce::XmlElement& root)
{
    // Missing attributes become empty strings, and a missing or malformed date becomes
    // juce::Time's zero, the start of 1970, so reading does not fail.
    return { .name = root.getStringAttribute (Id::name),
             .plugin = root.getStringAttribute (Id::plugin),
             .appVersion = root.getStringAttribute (Id::appVersion),
             .cover = root.getStringAttribute (Id::cover),
             .created = juce::Time::fromISO8601 (root.getStringAttribute (Id::created)) };
}

juce::StringArray PackManifest::readPresetNames (const juce::XmlElement& root)
{
    juce::StringArray names;
    std::unordered_set<juce::String> seen;

    for (const auto* child : root.getChildIterator())
    {
        const auto name = child->getStringAttribute (Id::name).trim();

        // The insertion comes last, so that an element of another kind cannot put its name into
        // the set and block a preset of that name. "A", " A " and "B" give "A" and "B".
        if (child->getTagName().equalsIgnoreCase (Id::Preset.toString()) && name.isNotEmpty()
            && seen.insert (name).second)
            names.add (name);
    }

    return names;
}

bool PackManifest::writeToFolder (const juce::File& folder, const PackManifest& manifest,
                                  const juce::StringArray& presetNames)
{
    juce::XmlElement root (Id::ExpansionPack);
    root.setAttribute (Id::version, formatVersion);
    root.setAttribute (Id::name, manifest.name);
    root.setAttribute (Id::plugin, manifest.plugin);
    root.setAttribute (Id::appVersion, manifest.appVersion);
    root.setAttribute (Id::created, manifest.created.toISO8601 (true));

    // Leaving out an empty cover loses nothing, since fromXml reads a missing attribute as empty
    // text.
    if (manifest.cover.isNotEmpty())
        root.setAttribute (Id::cover, manifest.cover);

    for (const auto& presetName : presetNames)
        root.createNewChildElement (Id::Preset)->setAttribute (Id::name, presetName);

    return SafeFiles::writeXml (folder.getChildFile (fileName), root);
}

} // namespace Orvane
