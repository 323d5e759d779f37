#include "packs/ExpansionPackArchive.h"

#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SafeXml.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

constexpr auto installFailedMessage = "Failed to install expansion pack.";

juce::File pickStagingFolder (const juce::File& expansions)
{
    return expansions.getChildFile (stagingFolderPrefix + juce::String (juce::Random::getSystemRandom().nextInt64()));
}

/** Of a folder only the pack is copied, so that picking a wrong one costs no time. */
bool bringInto (const juce::File& staging, const juce::File& source)
{
    if (source.isDirectory())
        return copyFolderContents (findPackRoot (source), staging);

    return isPackFile (source) && extractArchive (source, staging);
}

bool isForAnotherInstrument (const PackManifest& manifest, const juce::String& instrumentName)
{
    return manifest.plugin.isNotEmpty() && instrumentName.isNotEmpty()
        && ! manifest.plugin.trim().equalsIgnoreCase (instrumentName.trim());
}

PackOperationResult reportMismatch (const PackManifest& manifest, const juce::String& instrumentName)
{
    auto result = PackOperationResult::failure ("This expansion pack was created for \"" + manifest.plugin
                                                + "\", but this instrument is \"" + instrumentName
                                                + "\".\n\nIf you renamed the project, the presets should still work.");
    result.pluginMismatch = true;
    result.packPluginName = manifest.plugin;
    return result;
}

PackOperationResult moveIntoPlace (const juce::File& root, const PackManifest& manifest, const juce::File& expansions)
{
    const auto name = sanitisePackName (manifest.name);
    const auto target = SafeNames::getChild (expansions, isReservedFolderName (name) ? "Pack " + name : name);

    if (target.existsAsFile())
        target.deleteFile();

    if (! SafeFolders::replace (root, target, pickStagingFolder (expansions)))
        return PackOperationResult::failure (installFailedMessage);

    PackOperationResult result;
    result.success = true;
    result.packName = manifest.name;
    result.message = "Installed expansion pack \"" + manifest.name + "\".";
    return result;
}

PackOperationResult installThrough (const juce::File& staging, const juce::File& source,
                                    const juce::String& instrumentName, bool ignorePluginMismatch)
{
    if (! SafeFolders::recreate (staging))
        return PackOperationResult::failure (installFailedMessage);

    const auto root = bringInto (staging, source) ? findPackRoot (staging) : juce::File();

    if (! root.isDirectory())
        return PackOperationResult::failure ("Invalid expansion pack format.");

    const auto xml = SafeXml::parse (root.getChildFile (PackManifest::fileName));

    if (xml == nullptr)
        return PackOperationResult::failure ("Failed to read expansion pack manifest.");

    const auto manifest = PackManifest::fromXml (*xml);

    if (isForAnotherInstrument (manifest, instrumentName) && ! ignorePluginMismatch)
        return reportMismatch (manifest, instrumentName);

    return moveIntoPlace (root, manifest, staging.getParentDirectory());
}

} // namespace

PackOperationResult installPack (const juce::File& source, const juce::String& instrumentName,
                                 bool ignorePluginMismatch)
{
    if (! source.exists())
        return PackOperationResult::failure ("Expansion pack file not found.");

    const auto staging = pickStagingFolder (getExpansionsFolder (instrumentName));
    auto result = installThrough (staging, source, instrumentName, ignorePluginMismatch);
    deleteFolder (staging);
    return result;
}

bool copyFolderContents (const juce::File& source, const juce::File& target)
{
    return SafeFolders::copyContents (source, target);
}

void deleteFolder (const juce::File& packFolder)
{
    SafeFolders::remove (packFolder);
}

} // namespace Orvane::ExpansionPackArchive
