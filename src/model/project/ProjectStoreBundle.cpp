/*
 * Reads the description of an instrument bundle and fills the store from it, in whole, with the
 * layout alone, or with just enough zones and samples to make a silent preset sound. The whole
 * load and the silent fallback both send their samples through loadDescribedSamples, which settles
 * the folder and whether only containers count. The fallback sends no notification, whereas the
 * other two loads end in noteChange.
 */
#include "model/project/ProjectStore.h"

#include "model/files/BlobFileCodec.h"
#include "model/files/SafeXml.h"
#include "model/project/FolderNames.h"
#include "model/records/Ids.h"

namespace Orvane
{

juce::ValueTree ProjectStore::readBundleDescription (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    // The blob takes precedence; the XML file is read only when the blob yields nothing.
    if (const auto xml = BlobFileCodec::readXml (folder.getChildFile (bundleBlobFileName)))
        return juce::ValueTree::fromXml (*xml);

    return SafeXml::readTree (folder.getChildFile (bundleXmlFileName));
}

bool ProjectStore::loadInstrumentBundle (const juce::File& folder, bool loadSamples)
{
    const auto description = readBundleDescription (folder);

    // Nothing has been touched up to here, which is what lets a failed load leave the store as it
    // was.
    if (! description.isValid())
        return false;

    samplePool.clear();
    readSettings (description, "Instrument");

    // Without loadSamples the pool stays empty after the clear above, while the zones are still
    // taken below.
    if (const auto samples = getLastChildOfType (description, Id::Samples); loadSamples && samples.isValid())
        loadDescribedSamples (folder, description, samples);

    demoMidiLibrary.loadFromTreeAndFolder (folder.getChildFile (FolderNames::midi),
                                           getLastChildOfType (description, Id::DemoMidis));
    zoneMap.fromValueTree (getLastChildOfType (description, Id::Mappings));
    // Needs the parameters and layout that readSettings took, and runs before listeners are told.
    migrateLegacyParameters();
    noteChange();
    return true;
}

bool ProjectStore::loadBundleLayout (const juce::File& folder)
{
    const auto layout = readBundleDescription (folder).getChildWithName (Id::UILayout);

    if (! layout.isValid())
        return false;

    uiLayout.fromValueTree (layout);
    noteChange();
    // False can also mean that a layout without widgets was taken, so it does not prove that
    // nothing changed.
    return ! uiLayout.widgets.isEmpty();
}

void ProjectStore::loadBundleZonesIfSilent (const juce::File& folder)
{
    // A single loaded sample is enough to keep the present zones.
    if (! samplePool.isEmpty() || ! folder.isDirectory())
        return;

    const auto description = readBundleDescription (folder);
    const auto mappings = getLastChildOfType (description, Id::Mappings);
    loadDescribedSamples (folder, description,
                          listSamplesOfZones (getLastChildOfType (description, Id::Samples), mappings));

    // The pool is tested rather than the description, because samples may be listed there and
    // still not load. The description's zones are taken only if at least one did.
    if (samplePool.isEmpty())
        loadZonesOfFirstPreset (folder);
    else
        zoneMap.fromValueTree (mappings);
}

void ProjectStore::loadZonesOfFirstPreset (const juce::File& folder)
{
    // Only the first listed file is tried; if it has no zones, later presets are not looked at.
    const auto file = PresetLibrary::listPresetFiles (folder.getChildFile (FolderNames::presets)).getFirst();
    auto preset = PresetLibrary::tryLoadPreset (file);

    if (! preset || ! hasZones (*preset))
        return;

    // Sample folders are looked up by preset name, so the name must be filled in before
    // loadPresetSamples.
    if (preset->name.isEmpty())
        preset->name = file.getFileNameWithoutExtension();

    loadPresetSamples (*preset, &folder);
    zoneMap.fromValueTree (preset->mappings);
}

void ProjectStore::loadDescribedSamples (const juce::File& folder, const juce::ValueTree& description,
                                         const juce::ValueTree& samples)
{
    // A description without the encryption property gives false here, so samples are then not
    // limited to containers.
    loadSamplesFromFolder (findSamplesFolder (folder, description), samples, description[Id::samplesEncrypted]);
}

void ProjectStore::loadSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples, bool containerOnly)
{
    samplePool.loadSamplesFromFolder (folder, samples, containerOnly);
}

void ProjectStore::loadMissingSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples,
                                                 bool containerOnly)
{
    samplePool.loadMissingSamplesFromFolder (folder, samples, containerOnly);
}

int ProjectStore::loadBundleSampleFiles (const juce::File& folder)
{
    return folder.isDirectory() ? samplePool.loadSampleFilesFromFolder (folder.getChildFile (FolderNames::samples)) : 0;
}

} // namespace Orvane
