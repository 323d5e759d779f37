/*
 * Works out where the presets, samples, MIDI files and assets of a sound lie, for the temporary
 * session as well as for a project saved on disk. The project file and packSessionActive decide
 * most answers: MIDI moves beside the project once its file exists, while presets are worked on in
 * a session folder and the project's own presets folder is a separate place. Sample lookups return
 * ordered lists of folders, which may name folders that do not exist. Names that come from presets
 * or project files pass through SafeNames before they become part of a path.
 */
#include "model/project/ProjectStore.h"

#include "model/files/AppFolders.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/layout/AssetStore.h"
#include "model/project/FolderNames.h"
#include "model/project/PackFolder.h"
#include "model/records/Ids.h"

namespace Orvane
{
namespace
{

constexpr auto instrumentSession = "Session", packSession = "Session_Pack",
               instrumentBackup = "Session_Instrument_Backup";

/** The session's folders below "Orvane VST" in the temporary folder, each of which decides where that lies. */
const juce::StringArray sessionFolders {
    juce::String (instrumentSession) + "/" + FolderNames::presets,
    juce::String (instrumentSession) + "/" + FolderNames::midi,
    juce::String (packSession) + "/" + FolderNames::presets,
    juce::String (instrumentBackup) + "/" + FolderNames::presets,
};

juce::File getSessionFolder (const char* session, const char* content)
{
    return AppFolders::getTemporary (sessionFolders).getChildFile (session).getChildFile (content);
}

// Looks at the folder's own files only: subfolders neither count nor are searched. A
// default-constructed iterator marks the end, so any difference from it means that a first file
// was found, and the rest need not be read.
bool holdsAFile (const juce::File& folder)
{
    return folder.isDirectory() && juce::RangedDirectoryIterator (folder, false) != juce::RangedDirectoryIterator();
}

// Lists the bundle's own samples folder first, then whichever folder findSamplesFolder settles on,
// and the preset's own folder last.
juce::Array<juce::File> getSampleFoldersInBundle (const juce::File& bundle, const juce::String& safeName)
{
    const auto presetFolder = SafeNames::getChild (bundle.getChildFile (FolderNames::presets), safeName);

    juce::Array<juce::File> folders (bundle.getChildFile (FolderNames::samples));
    // The empty tree means that no samples folder is named. When nothing holds a file, the search
    // returns the folder that is already in the list, hence the check for a duplicate.
    folders.addIfNotAlreadyThere (ProjectStore::findSamplesFolder (bundle, {}));
    folders.add (presetFolder.getChildFile (FolderNames::samples));
    return folders;
}

} // namespace

juce::File ProjectStore::getSessionPresetsFolder()
{
    return getSessionFolder (instrumentSession, FolderNames::presets);
}

juce::File ProjectStore::getPackSessionPresetsFolder()
{
    return getSessionFolder (packSession, FolderNames::presets);
}

juce::File ProjectStore::getInstrumentBackupPresetsFolder()
{
    return getSessionFolder (instrumentBackup, FolderNames::presets);
}

juce::File ProjectStore::getSessionMidiFolder()
{
    return getSessionFolder (instrumentSession, FolderNames::midi);
}

// Whatever reads or writes through this folder changes sides as soon as packSessionActive does, so
// that flag has to be set or cleared before presets of the other side are touched.
juce::File ProjectStore::getActivePresetsFolder() const
{
    return packSessionActive ? getPackSessionPresetsFolder() : getSessionPresetsFolder();
}

juce::File ProjectStore::getPresetSamplesFolder (const juce::String& presetName) const
{
    const auto safeName = PresetLibrary::makeSafePresetFileName (presetName);
    return SafeNames::getChild (getActivePresetsFolder(), safeName).getChildFile (FolderNames::samples);
}

// The file has to exist on disk: a project path that was chosen but never written still uses the
// session's folder.
juce::File ProjectStore::getMidiFolder() const
{
    return projectFile.existsAsFile() ? projectFile.getSiblingFile (FolderNames::midi) : getSessionMidiFolder();
}

juce::File ProjectStore::getAssetsFolder() const
{
    return AssetStore::getAssetsFolderFor (projectFile);
}

// Returns an empty File while the project is not on disk, so callers have to test the result
// before they use it.
juce::File ProjectStore::getProjectPresetsFolder() const
{
    return projectFile.existsAsFile() ? choosePresetsFolder (projectFile, legacyPresetsFolderAllowed) : juce::File();
}

// The legacy folder wins only if it is allowed, it exists and the dedicated one does not. As soon
// as the dedicated folder has been created, it is chosen even if the legacy one is still there.
juce::File ProjectStore::choosePresetsFolder (const juce::File& file, bool legacyAllowed)
{
    const auto dedicated = getPresetsFolderForProjectFile (file);
    const auto legacy = getLegacyPresetsFolderForProjectFile (file);
    return legacyAllowed && legacy.isDirectory() && ! dedicated.isDirectory() ? legacy : dedicated;
}

juce::File ProjectStore::getPresetsFolderForProject() const
{
    return getPresetsFolderForProjectFile (projectFile);
}

// Each project name has a folder of its own: "Song" uses "Song.presets" beside the project file,
// and "Other" in the same directory uses "Other.presets". The legacy folder carries a fixed name
// and is therefore shared by all projects in a directory.
juce::File ProjectStore::getPresetsFolderForProjectFile (const juce::File& file)
{
    if (file == juce::File())
        return {};

    return SafeNames::getChild (file.getParentDirectory(), file.getFileNameWithoutExtension() + ".presets");
}

juce::File ProjectStore::getLegacyPresetsFolderForProjectFile (const juce::File& file)
{
    return file != juce::File() ? file.getSiblingFile (FolderNames::presets) : juce::File();
}

juce::File ProjectStore::getPackProjectsFolder()
{
    return AppFolders::getDocuments().getChildFile ("Orvane VST/Pack Projects");
}

// Returns the first candidate that directly holds a file. With a base of /a/b/c/d the order is the
// samples folder in /a/b/c/d, the named folder in /a, the samples folder in /a/b, and finally the
// named folder in /a/b, or /a/b itself if the state names none.
juce::File ProjectStore::findSamplesFolder (const juce::File& base, const juce::ValueTree& state)
{
    const auto ownFolder = base.getChildFile (FolderNames::samples);
    const auto grandparent = base.getParentDirectory().getParentDirectory();
    const auto namedFolder = state[Id::samplesFolder].toString();

    const juce::File candidates[] {
        ownFolder,
        SafeNames::resolveInside (grandparent.getParentDirectory(), namedFolder),
        grandparent.getChildFile (FolderNames::samples),
        namedFolder.isEmpty() ? grandparent : SafeNames::resolveInside (grandparent, namedFolder),
    };

    for (const auto& candidate : candidates)
        if (holdsAFile (candidate))
            return candidate;

    // With no match the caller still gets a usable path, though the folder may be empty or not
    // exist.
    return ownFolder;
}

SampleFolders ProjectStore::getSampleFoldersForPreset (const juce::String& presetName,
                                                       const juce::File* instrumentFolder) const
{
    const auto safeName = PresetLibrary::makeSafePresetFileName (presetName);

    // A null pointer and a folder that has gone both mean that the preset belongs to the session.
    if (instrumentFolder == nullptr || ! instrumentFolder->isDirectory())
        return { getSampleFoldersInSession (safeName), false };

    if (! PackFolder::isValid (*instrumentFolder))
        return { getSampleFoldersInBundle (*instrumentFolder, safeName), true };

    SampleFolders inPack;
    PackFolder::collectSampleFolders (inPack.folders, *instrumentFolder, safeName);
    return inPack;
}

// The order is the exact preset folder, then those found by listing, then the project's samples
// folder if the project is on disk.
juce::Array<juce::File> ProjectStore::getSampleFoldersInSession (const juce::String& safeName) const
{
    const auto presetsFolder = getActivePresetsFolder();

    juce::Array<juce::File> folders;
    PackFolder::addSampleFoldersOfPreset (folders, SafeNames::getChild (presetsFolder, safeName));

    // On a case-sensitive file system "Bass" and "bass" are different folders, so a preset whose
    // folder is spelt differently is found only by comparing names.
    for (const auto& presetFolder : SafeFolders::listSubFolders (presetsFolder))
        if (presetFolder.getFileName().equalsIgnoreCase (safeName))
            PackFolder::addSampleFoldersOfPreset (folders, presetFolder);

    if (projectFile.existsAsFile())
        folders.add (projectFile.getSiblingFile (FolderNames::samples));

    return folders;
}

} // namespace Orvane
