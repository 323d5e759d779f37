/*
 * Reads a project store and turns its presets and pack folders into the lists that dialogs show;
 * the store is only read. The lists of active presets keep the store's order, so a preset's number
 * is its position. The pack list begins with the work folder and goes on with the installed packs:
 * isCurrentPackSessionPack leaves out copies of the current pack, and addPackPrograms turns away a
 * folder that is listed already.
 */
#include "ui/dialogs/ProjectPrograms.h"

#include "model/project/PackFolder.h"
#include "model/records/Numbers.h"
#include "model/records/ParameterIds.h"
#include "packs/ExpansionPackArchive.h"

#include <algorithm>
#include <limits>

namespace Orvane::ProjectPrograms
{
namespace
{

bool isSamePath (const juce::File& a, const juce::File& b)
{
    // Case is ignored on every platform, so "/Packs/Bells" and "/packs/bells" count as one folder.
    return a.getFullPathName().equalsIgnoreCase (b.getFullPathName());
}

int readPresetIndex (const ProjectStore& store)
{
    using Limits = std::numeric_limits<int>;
    // The limits span the whole int range, so the index is not checked against the number of
    // presets.
    return limitToInt (Limits::min(), Limits::max(), store.getParameters()[ParamId::presetIndex]);
}

} // namespace

FxPresetsListSnapshot buildSnapshotFromProject (const ProjectStore& store)
{
    FxPresetsListSnapshot snapshot;
    snapshot.names = store.getActivePresetNames();
    snapshot.currentIndex = readPresetIndex (store);

    // Keeps the three arrays parallel: three presets give the program indices 0, 1, 2 and three
    // times true.
    for (auto index = 0; index < snapshot.names.size(); ++index)
    {
        snapshot.programIndices.add (index);
        snapshot.isUserPreset.add (true);
    }

    return snapshot;
}

juce::Array<ProgramEntry> buildProgramEntriesFromProject (const ProjectStore& store)
{
    const auto sourceFolder = store.getActivePresetsFolder().getParentDirectory();
    juce::Array<ProgramEntry> programs;

    // The size is read before the entry is added, which numbers the entries 0, 1, 2 in file order.
    for (const auto& file : store.getActivePresetFiles())
        programs.add ({ file, sourceFolder, programs.size() });

    return programs;
}

juce::Array<ProgramEntry> buildPackProgramEntries (const ProjectStore& store)
{
    const auto packName = getCurrentPackName (store);
    juce::Array<ProgramEntry> programs;

    // The work folder goes first, so its presets head the list and its path already counts as
    // listed when the installed packs follow.
    if (store.getPackWorkFolder().isDirectory())
        addPackPrograms (programs, store.getPackWorkFolder());

    for (const auto& folder : ExpansionPackArchive::listInstalledPacks (store.getProjectDisplayName ({})))
        if (! isCurrentPackSessionPack (store, folder, packName))
            addPackPrograms (programs, folder);

    return programs;
}

void addPackPrograms (juce::Array<ProgramEntry>& programs, const juce::File& folder)
{
    const auto comesFromFolder = [&] (const ProgramEntry& program)
    { return isSamePath (program.sourceFolder, folder); };

    // The folder is checked once, ahead of its files. A check for each file would find the first
    // one just added and drop the rest. The entries of a pack all get the same index, so file and
    // folder tell them apart.
    if (std::none_of (programs.begin(), programs.end(), comesFromFolder))
        for (const auto& file : ExpansionPackArchive::getPackPresetFiles (folder))
            programs.add ({ file, folder, ProgramEntry::packPresetIndex });
}

juce::String getPackWorkDisplayName (const juce::File& folder)
{
    return PackFolder::hasWorkFolderSuffix (folder) ? PackFolder::getPackName (folder) : folder.getFileName();
}

juce::String getCurrentPackName (const ProjectStore& store)
{
    if (! store.getPackWorkFolder().isDirectory())
        return {};

    juce::String name;
    juce::File cover;

    // A name of nothing but spaces counts as missing, and the folder's name is used in its place.
    if (store.readPackWorkMeta (name, cover) && name.trim().isNotEmpty())
        return name.trim();

    return getPackWorkDisplayName (store.getPackWorkFolder());
}

bool isCurrentPackSessionPack (const ProjectStore& store, const juce::File& packFolder, const juce::String& packName)
{
    const auto& workFolder = store.getPackWorkFolder();

    if (! workFolder.isDirectory())
        return false;

    // A folder inside the other one, either way round, counts as the same pack. These tests need
    // no manifest.
    if (isSamePath (packFolder, workFolder) || packFolder.isAChildOf (workFolder) || workFolder.isAChildOf (packFolder))
        return true;

    // Without this, an empty name would equal that of any pack whose manifest has none.
    if (packName.isEmpty())
        return false;

    const auto folderName = packFolder.getFileNameWithoutExtension();

    // One match is enough. The folder name is compared without its extension, so "Bells.v2"
    // matches a pack called "bells". The last test still finds a copy when the current pack's name
    // differs from that of its work folder.
    return ExpansionPackArchive::readInstalledManifest (packFolder).name.trim().equalsIgnoreCase (packName)
        || folderName.equalsIgnoreCase (packName) || folderName.equalsIgnoreCase (getPackWorkDisplayName (workFolder));
}

} // namespace Orvane::ProjectPrograms
