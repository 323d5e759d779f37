/*
 * Switches the store between the instrument's session and a pack session, and brings the
 * instrument back afterwards. Presets on the instrument's side are kept in a backup folder,
 * guarded by instrumentBackupPresent, while savedPresetIndex and soundSetAside remember what was
 * selected or not yet saved. packNeedsCommit covers the time between startNewPack and
 * enterPackSession, when the instrument is already set aside but packSessionActive is still off.
 * Leaving goes through exitPackSession, or through finishPackMode if the pack may never have been
 * entered.
 */
#include "model/project/ProjectStore.h"

#include "model/files/SafeFolders.h"
#include "model/project/PackFolder.h"

#include <utility>

namespace Orvane
{

bool ProjectStore::preparePackMode()
{
    if (packSessionActive)
        return true;

    // The backup will be written over the project when pack mode ends, so it has to hold the latest of everything.
    if (! importProjectPresets() || (getCurrentPresetFile().exists() && ! resaveSoundTo (getCurrentPresetFile())))
        return false;

    // A negative index means that none is remembered yet, so a second call does not replace the
    // first selection.
    if (savedPresetIndex < 0)
        savedPresetIndex = getPresetIndex();

    // The backup also reports failure when there is nothing to copy, so a failure is accepted if
    // the session folder is empty.
    return (backupInstrumentSession() || ! SafeFolders::hasEntries (getSessionPresetsFolder()))
        && copyAllPresetSamplesToProject() && saveSessionPresetsToProject();
}

bool ProjectStore::startNewPack()
{
    if (packSessionActive || packNeedsCommit)
        return true;

    if (! setInstrumentAside())
        return false;

    dropSamplesAndZones();
    setPresetIndex (-1);
    packNeedsCommit = true;
    noteChange();
    return true;
}

bool ProjectStore::enterPackSession()
{
    if (packSessionActive)
    {
        // An active pack without presets must not go on showing samples or zones left over from
        // another sound.
        if (countActivePresets() == 0 && ! (samplePool.isEmpty() && zoneMap.isEmpty()))
            startBlankSound();

        return true;
    }

    // After startNewPack the instrument is already set aside. Doing it again would store the
    // emptied sound over the one kept in soundSetAside.
    if (! packWorkFolder.isDirectory()
        || ! syncFolderWithBackup (PackFolder::getPresetsFolder (packWorkFolder), getPackSessionPresetsFolder(), true)
        || ! (packNeedsCommit || setInstrumentAside()))
        return false;

    moveLooseSamplesToPresetFolders (getPackSessionPresetsFolder());
    // The instrument is set aside above while its own folder is still the active one; from here on
    // getActivePresetsFolder answers with the pack's folder.
    packSessionActive = true;
    packNeedsCommit = false;
    modifiedPresetNames.clear();
    dropSamplesAndZones();

    if (! selectPresetOrFirstReadable (0))
        startBlankSound();

    noteChange();
    return true;
}

// If saving fails, the session stays active and nothing is restored, so no pack work is lost.
bool ProjectStore::exitPackSession (bool shouldSavePackWork)
{
    if (! packSessionActive)
        return true;

    if (shouldSavePackWork)
    {
        juce::String packName;
        juce::File cover;

        // Without readable metadata the pack takes its name from the work folder and has no cover.
        if (! readPackWorkMeta (packName, cover))
            packName = PackFolder::getPackName (packWorkFolder);

        if (! savePackWork (packName, cover))
            return false;
    }
    else
    {
        // The current preset is still written to the pack's session folder, but the work folder is
        // left alone and a failure does not stop the exit.
        resavePresetAt (getPresetIndex());
    }

    // The flag has to fall first, as the restoring below works on the instrument's session.
    packSessionActive = false;
    modifiedPresetNames.clear();
    removeExpansionPresets();
    restoreInstrumentSession();
    return true;
}

bool ProjectStore::finishPackMode (bool shouldSavePackWork)
{
    // A pack that was started but never entered only needs the instrument back; exitPackSession
    // then returns at once.
    if (std::exchange (packNeedsCommit, false) && ! packSessionActive)
        restoreInstrumentSession();

    return exitPackSession (shouldSavePackWork);
}

bool ProjectStore::backupInstrumentSession()
{
    const auto session = getSessionPresetsFolder();
    const auto backup = getInstrumentBackupPresetsFolder();

    // The old backup is removed before anything is copied, so presets deleted since then cannot
    // return. If any step fails, the flag stays false and restoreInstrumentBackup will not use a
    // partial copy.
    instrumentBackupPresent = SafeFolders::remove (backup) && SafeFolders::hasEntries (session)
                           && SafeFolders::copyContents (session, backup);
    return instrumentBackupPresent;
}

bool ProjectStore::restoreInstrumentBackup()
{
    const auto backup = getInstrumentBackupPresetsFolder();

    // The exchange makes each backup good for one restore, even if that restore fails.
    return std::exchange (instrumentBackupPresent, false) && SafeFolders::hasEntries (backup)
        && syncFolderWithBackup (backup, getSessionPresetsFolder(), false);
}

bool ProjectStore::restoreSessionFromProject()
{
    const auto folder = getProjectPresetsFolder();
    return SafeFolders::hasEntries (folder) && syncFolderWithBackup (folder, getSessionPresetsFolder(), false);
}

void ProjectStore::restoreInstrumentSession()
{
    if (restoreInstrumentBackup())
    {
        saveSessionPresetsToProject();
    }
    else if (const auto folder = getProjectPresetsFolder(); SafeFolders::hasEntries (folder))
    {
        // Merged rather than replaced: the session may hold presets that the project does not have yet.
        removeExpansionPresets();
        importPresetsFromFolder (folder);
    }

    dropSamplesAndZones();
    moveLooseSamplesToPresetFolders (getSessionPresetsFolder());

    const auto index = std::exchange (savedPresetIndex, -1);

    // A sound set aside in memory goes before the remembered preset, because it exists in no
    // preset file. A blank sound is the last resort.
    if (const auto sound = std::exchange (soundSetAside, nullptr))
        bringBack (*sound);
    else if (! selectPresetOrFirstReadable (index))
        startBlankSound();
}

bool ProjectStore::setInstrumentAside()
{
    if (! settleCurrentPreset (-1))
        return false;

    if (savedPresetIndex < 0)
        savedPresetIndex = getPresetIndex();

    // Work on the instrument may have gone on since the backup was made.
    if (instrumentBackupPresent)
        backupInstrumentSession();

    // The sound is kept in memory if there are no presets, or if it has zones but no preset file.
    // With an existing preset file the remembered index is enough to find it again.
    if (countActivePresets() == 0 || ! (getCurrentPresetFile().exists() || zoneMap.isEmpty()))
    {
        soundSetAside = std::make_unique<Sound>();
        soundSetAside->preset = capturePreset ({});
        soundSetAside->samples.addSamplesOf (samplePool);
    }

    return true;
}

void ProjectStore::bringBack (const Sound& sound)
{
    // The samples join the pool before the preset is applied, so that its zones find their audio
    // there.
    samplePool.addSamplesOf (sound.samples);
    applyPreset (sound.preset, nullptr, false);
    setPresetIndex (-1);
}

void ProjectStore::dropSamplesAndZones()
{
    const ScopedNotificationSuppressor suppressor (*this);
    samplePool.clear();
    zoneMap.clear();
}

void ProjectStore::startBlankSound()
{
    clearSoundContent (false);
    setPresetIndex (-1);
    noteChange();
}

void ProjectStore::abandonPackWork()
{
    // The exit comes first because restoring the instrument uses the backup flag, the index and
    // the sound that are cleared below.
    exitPackSession (false);
    packSessionActive = false;
    packNeedsCommit = false;
    instrumentBackupPresent = false;
    packWorkFolder = juce::File();
    savedPresetIndex = -1;
    soundSetAside.reset();
    SafeFolders::recreate (getPackSessionPresetsFolder());
}

} // namespace Orvane
