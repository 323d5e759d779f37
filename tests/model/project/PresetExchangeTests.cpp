/*
 * Checks how preset files travel between the session, the project's folder and outside folders,
 * and how one folder replaces another without losing the old content. The preset tests use the
 * fixture's Lead and Pad and make the files differ by time, place or text, so that the result
 * tells which copy won. The FolderSync tests need no store. They place files in the way of the
 * target, its backup or its staging folder to make a chosen step fail, then check where the old
 * content is.
 */
#include "model/files/SafeFolders.h"
#include "support/AuthoringFixture.h"

namespace Orvane::Testing
{

using PresetExchange = AuthoringFixture;

TEST_F (PresetExchange, ImportTakesOnlyNewerFilesAndTidiesLooseSamples)
{
    const auto now = juce::Time::getCurrentTime();
    const auto hour = juce::RelativeTime::hours (1);
    // File times decide. Lead is an hour older than now and loses to the session's copy, while Pad
    // is an hour newer and replaces it. The new Pad has no zones, so it plays nothing.
    writeTextFile (scratch ("in/Lead.orvanepreset"), "<Preset name=\"older\"/>").setLastModificationTime (now - hour);
    writeTextFile (scratch ("in/Pad.orvanepreset"), "<Preset name=\"newer\"/>").setLastModificationTime (now + hour);

    // Each file holds its own path as text, so the two files called b.flac can be told apart
    // afterwards.
    for (const auto* path : { "a.WAV", "b.flac", "notes.txt", "Samples/b.flac" })
        writeTextFile (scratch ("in/Pad").getChildFile (path), path);

    EXPECT_TRUE (store->importPresetsFromFolder (scratch ("in")));
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: nothing");
    // Loose audio files are moved into Samples in the source folder itself, whatever the case of
    // their extension. The loose b.flac gives way to the one already in Samples, and notes.txt
    // stays because it is not audio.
    EXPECT_EQ (listFolder (scratch ("in/Pad")), "Samples, notes.txt");
    EXPECT_EQ (active ("Pad/Samples/a.WAV").loadFileAsString(), "a.WAV");
    EXPECT_EQ (active ("Pad/Samples/b.flac").loadFileAsString(), "Samples/b.flac");
}

TEST_F (PresetExchange, CopyingAPresetReplacesItsSamples)
{
    const auto copied = scratch ("song/Song.presets/Lead/Samples");

    // Three kinds of leftovers: a loose file, a folder that the session lacks, and a file in a
    // folder that the session has too.
    for (const auto* path : { "stale.wav", "old/stale.wav", "layers/stale.wav" })
        writeTextFile (copied.getChildFile (path), {});

    writeTextFile (active ("Lead/Samples/shared.wav"), "first");
    writeTextFile (active ("Lead/Samples/layers/soft.wav"), "soft");
    writeTextFile (active ("Pad/Samples/shared.wav"), "second");

    EXPECT_TRUE (store->copyAllPresetSamplesToProject());
    // Both presets hold a shared.wav, but the project's folder has room for one; Lead's content is
    // the one kept.
    EXPECT_EQ (scratch ("song/Samples/shared.wav").loadFileAsString(), "first");

    // With one sample blocked the export fails. New files may already have arrived by then, but
    // stale ones are removed only after everything has been copied, so a failure takes nothing
    // away.
    const auto obstacle = block (copied.getChildFile ("layers/soft.wav"));
    EXPECT_FALSE (store->exportPresetToProject ("Lead"));
    EXPECT_EQ (listFolder (copied), leadSample.toString() + ".wav, layers, old, shared.wav, stale.wav");
    obstacle.deleteRecursively();

    EXPECT_TRUE (store->exportPresetToProject ("Lead"));
    EXPECT_EQ (listFolder (scratch ("song/Song.presets")), "Lead, Lead.orvanepreset");
    EXPECT_EQ (listFolder (copied), leadSample.toString() + ".wav, layers, shared.wav");
    EXPECT_EQ (copied.getChildFile ("layers/soft.wav").loadFileAsString(), "soft");
    EXPECT_EQ (listFolder (copied.getChildFile ("layers")), "soft.wav");

    // Only Lead was exported, so restoring from the project drops Pad from the session.
    EXPECT_TRUE (store->restoreSessionFromProject());
    EXPECT_EQ (playAll(), "Lead: Lead");
}

TEST (FolderSync, ReplacesTheTargetAndClearsItOnlyOnRequest)
{
    const auto target = writeTextFile (scratch ("work/target/old"), {}).getParentDirectory();
    writeTextFile (scratch ("source/.hidden"), {});

    EXPECT_TRUE (ProjectStore::syncFolderWithBackup (scratch ("source"), target, false));
    // Without the request to clear, a missing source counts as success and leaves the target as it
    // is. With the request, the target is emptied but the folder itself remains.
    EXPECT_TRUE (ProjectStore::syncFolderWithBackup (scratch ("missing"), target, false));
    EXPECT_EQ (listFolder (target), ".hidden");

    EXPECT_TRUE (ProjectStore::syncFolderWithBackup (scratch ("missing"), target, true));
    EXPECT_EQ (listFolder (target), "");
    EXPECT_EQ (listFolder (scratch ("work")), "target");
}

TEST (FolderSync, KeepsABackupUntilItCanBeGivenBack)
{
    const auto source = writeTextFile (scratch ("source/new"), {}).getParentDirectory();
    const auto target = writeTextFile (scratch ("work/target"), "a file in the way");
    // A backup without a proper target is what an interrupted replacement leaves behind, so it may
    // be the only copy of the old content.
    const auto onlyCopy = writeTextFile (scratch ("work/target.__sync_backup__/old"), {});

    EXPECT_FALSE (ProjectStore::syncFolderWithBackup (source, target, false));
    EXPECT_TRUE (onlyCopy.exists());

    // With the way free, the backup is given back before staging begins. Staging then fails on the
    // file in its place, so the target holds "old" and not "new".
    target.deleteFile();
    writeTextFile (scratch ("work/target.__sync_staging__"), "a file in the way");
    EXPECT_FALSE (ProjectStore::syncFolderWithBackup (source, target, false));
    EXPECT_EQ (listFolder (target), "old");
}

TEST (FolderSync, GivesTheTargetBackWhenItsReplacementCannotMoveIn)
{
    const auto target = writeTextFile (scratch ("work/target/old"), {}).getParentDirectory();

    // The target has already been moved to the backup when the missing replacement cannot move in,
    // so it has to be moved back.
    EXPECT_FALSE (SafeFolders::replace (scratch ("missing"), target, scratch ("work/backup")));
    EXPECT_EQ (listFolder (target), "old");
    EXPECT_EQ (listFolder (scratch ("work")), "target");
}

#if ! JUCE_WINDOWS
TEST (FolderSync, KeepsTheBackupWhenTheTargetCannotBeGivenBack)
{
    // link/target stands for work/target/../target, which resolves only while work/target exists.
    // Once that folder has moved, neither the new content nor the backup can reach the target, so
    // the backup must not be deleted.
    const auto source = writeTextFile (scratch ("source/new"), {}).getParentDirectory();
    writeTextFile (scratch ("work/target/old"), {});

    // The link leads through the target, so every rename after the one that moves the target away fails.
    ASSERT_TRUE (juce::File::createSymbolicLink (scratch ("link"), "work/target/..", false));

    EXPECT_FALSE (ProjectStore::syncFolderWithBackup (source, scratch ("link/target"), false));
    EXPECT_FALSE (scratch ("work/target").exists());
    EXPECT_EQ (listFolder (scratch ("work/target.__sync_backup__")), "old");
}
#endif

} // namespace Orvane::Testing
