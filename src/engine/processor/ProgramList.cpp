/*
 * Gathers the preset files of three places into one flat list: the bundle's, then the user's, then
 * those of the installed packs. Bundle presets come first so that the index stored in each equals
 * its position in the list. User presets are checked against the names already there, while pack
 * presets are added unchecked. The lookups scan from the front and answer with a position, so
 * among equal names the earlier place wins.
 */
#include "engine/processor/ProgramList.h"

#include "model/files/PresetLibrary.h"
#include "model/files/SafeNames.h"
#include "model/project/FolderNames.h"
#include "packs/ExpansionPackArchive.h"

#include <set>

namespace Orvane::ProgramList
{
namespace
{

constexpr std::string_view changedCopyPrefix = "preset_";

/** A user preset that is named like a bundle preset is that preset's changed copy, and no program. */
void addUserPresets (juce::Array<ProgramEntry>& programs, const juce::File& folder)
{
    std::set<juce::String> takenNames;

    // The bundle's names are taken before the folder is read, so a user preset called "warm pad"
    // gives way to a bundle preset called "Warm Pad".
    for (const auto& entry : programs)
        takenNames.insert (entry.getName().toLowerCase());

    for (const auto& file : PresetLibrary::listPresetFiles (folder))
    {
        const ProgramEntry entry { file, folder, ProgramEntry::userPresetIndex };

        // The insertion fails for a name already taken, so of two user files that differ only in
        // case, the first one listed is kept.
        if (! isChangedCopyName (entry.getName()) && takenNames.insert (entry.getName().toLowerCase()).second)
            programs.add (entry);
    }
}

template <typename Predicate>
int indexOfFirst (const juce::Array<ProgramEntry>& programs, Predicate&& matches)
{
    const auto* found = std::find_if (programs.begin(), programs.end(), matches);
    return found != programs.end() ? static_cast<int> (found - programs.begin()) : -1;
}

} // namespace

juce::Array<ProgramEntry> build (const juce::File& projectRoot, const juce::File& userPresetsFolder,
                                 const juce::String& instrumentName)
{
    juce::Array<ProgramEntry> programs;

    // The size is read before the entry is added, which numbers the bundle presets 0, 1, 2 and so
    // on.
    for (const auto& file : listBundlePresets (projectRoot))
        programs.add ({ file, projectRoot, programs.size() });

    addUserPresets (programs, userPresetsFolder);

    for (const auto& pack : ExpansionPackArchive::listInstalledPacks (instrumentName))
        for (const auto& file : ExpansionPackArchive::getPackPresetFiles (pack))
            programs.add ({ file, pack, ProgramEntry::packPresetIndex });

    return programs;
}

juce::Array<juce::File> listBundlePresets (const juce::File& projectRoot)
{
    if (! projectRoot.isDirectory())
        return {};

    return PresetLibrary::listPresetFiles (projectRoot.getChildFile (FolderNames::presets));
}

int indexOfName (const juce::Array<ProgramEntry>& programs, const juce::String& name)
{
    return indexOfFirst (programs, [&] (const auto& entry) { return entry.getName().equalsIgnoreCase (name); });
}

int indexOfFile (const juce::Array<ProgramEntry>& programs, const juce::File& presetFile)
{
    return indexOfFirst (programs, [&] (const auto& entry) { return entry.presetFile == presetFile; });
}

juce::String getChangedCopyName (int bundleIndex)
{
    return changedCopyPrefix.data() + juce::String (bundleIndex);
}

bool isChangedCopyName (const juce::String& name)
{
    // What follows the seven characters of the prefix must be digits: "preset_12" is a changed
    // copy, "preset_1a" an ordinary name.
    return name.startsWithIgnoreCase (changedCopyPrefix.data())
        && name.substring (static_cast<int> (changedCopyPrefix.size())).containsOnly ("0123456789");
}

juce::File getPresetFile (const juce::File& folder, const juce::String& name)
{
    return SafeNames::getChild (folder, PresetLibrary::makeSafePresetFileName (name) + PresetLibrary::plainExtension);
}

} // namespace Orvane::ProgramList
