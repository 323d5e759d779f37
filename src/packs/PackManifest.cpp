#include "packs/PackManifest.h"

#include "model/files/SafeFiles.h"

#include <unordered_set>

namespace Orvane
{
namespace
{

constexpr int formatVersion = 1;
constexpr auto presetTag = "Preset";

} // namespace

PackManifest PackManifest::fromXml (const juce::XmlElement& root)
{
    return { .name = root.getStringAttribute ("name"),
             .plugin = root.getStringAttribute ("plugin"),
             .appVersion = root.getStringAttribute ("appVersion"),
             .cover = root.getStringAttribute ("cover"),
             .created = juce::Time::fromISO8601 (root.getStringAttribute ("created")) };
}

juce::StringArray PackManifest::readPresetNames (const juce::XmlElement& root)
{
    juce::StringArray names;
    std::unordered_set<juce::String> seen;

    for (const auto* child : root.getChildIterator())
    {
        const auto name = child->getStringAttribute ("name").trim();

        if (child->getTagName().equalsIgnoreCase (presetTag) && name.isNotEmpty() && seen.insert (name).second)
            names.add (name);
    }

    return names;
}

bool PackManifest::writeToFolder (const juce::File& folder, const PackManifest& manifest,
                                  const juce::StringArray& presetNames)
{
    juce::XmlElement root ("ExpansionPack");
    root.setAttribute ("version", formatVersion);
    root.setAttribute ("name", manifest.name);
    root.setAttribute ("plugin", manifest.plugin);
    root.setAttribute ("appVersion", manifest.appVersion);
    root.setAttribute ("created", manifest.created.toISO8601 (true));

    if (manifest.cover.isNotEmpty())
        root.setAttribute ("cover", manifest.cover);

    for (const auto& presetName : presetNames)
        root.createNewChildElement (presetTag)->setAttribute ("name", presetName);

    return SafeFiles::writeXml (folder.getChildFile (fileName), root);
}

} // namespace Orvane
