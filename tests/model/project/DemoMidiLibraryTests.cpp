/*
 * Checks a library that ties ids and names to MIDI files on disk. Entries come from a saved tree,
 * a single file or a whole folder, and the library stores files in a folder under their ids. The
 * tests work in scratch folders and compare folder listings before and after, since loading must
 * not pile up copies and syncing must not delete too much.
 */
#include "model/project/DemoMidiLibrary.h"

#include "support/BundleFixture.h"

namespace Orvane::Testing
{
namespace
{

juce::String listNames (const DemoMidiLibrary& library)
{
    auto names = library.getSortedNames();
    // The library lists names in the order of their ids, which the tests do not know for imported
    // files. This sort is case-sensitive and puts digits before capitals.
    names.sort (false);
    return names.joinIntoString (",");
}

} // namespace

TEST (DemoMidiLibrary, ListsATreeInTheOrderOfItsIds)
{
    // The entry without an id is dropped, and of the two with id f1 the later name stays.
    const auto tree =
        juce::ValueTree::fromXml (R"(<DemoMidis><DemoMidi id="f1" name="Old"/><DemoMidi id="0a" name="Zebra"/>
                                                   <DemoMidi name="No id"/><DemoMidi id="f1" name="Alpha"/></DemoMidis>)");
    const juce::Uuid zebra ("0a"), alpha ("f1");
    // The file name holds the id written out in full by toString(), not the short "0a".
    const auto file = writeMidiFile (scratch ("Midi/" + zebra.toString() + ".mid"));

    DemoMidiLibrary library;
    library.loadFromTreeAndFolder (scratch ("Midi"), tree);

    EXPECT_EQ (library.getSortedNames().joinIntoString (","), "Zebra,Alpha");
    EXPECT_EQ (library.getSortedIds(), juce::Array (zebra, alpha));
    EXPECT_EQ (library.getMidiFile (zebra, {}), file);
    EXPECT_EQ (library.getMidiFile (alpha, scratch ("Midi")), juce::File());

    // Removing the entry leaves the file on disk, where a search of the folder by id still finds
    // it.
    library.removeEntry (zebra);
    EXPECT_EQ (library.getMidiFile (zebra, scratch ("Midi")), file);
}

TEST (DemoMidiLibrary, ImportsOnlyMidiFilesAndPlaysFromTheSourceWithoutStorage)
{
    DemoMidiLibrary library;
    // Serves twice: as a file with the right ending but no MIDI content, and below as a "folder"
    // in which nothing can be stored, so the entry has to point at the source.
    const auto blocked = writeTextFile (scratch ("Text.mid"), "text");

    for (const auto& file : { blocked, scratch ("Missing.mid"), writeMidiFile (scratch ("Song.txt")) })
        EXPECT_FALSE (library.importFile (file, scratch ("Midi"))) << file.getFileName();

    const auto song = writeMidiFile (scratch ("Song.MID"));
    EXPECT_EQ (library.getMidiFile (library.importFile (song, blocked).value(), {}), song);
    EXPECT_EQ (listNames (library), "Song");
}

TEST (DemoMidiLibrary, LoadingAFolderAgainMultipliesNothing)
{
    const auto folder = scratch ("Midi");
    const auto storedId = juce::Uuid ("0a").toString();
    writeMidiFile (folder.getChildFile ("One.mid"));
    writeMidiFile (folder.getChildFile ("Twin.midi"));
    writeMidiFile (folder.getChildFile (storedId + ".mid"), 61);

    DemoMidiLibrary first, second;
    first.loadFromTreeAndFolder (folder, {});
    const auto files = listFolder (folder);
    // Three files plus copies of One and Twin under their ids. The third is already named after an
    // id and needs no copy.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 5);

    // The second library must reach the same ids with no new files, yet refresh the stored copy of
    // One with the changed content.
    const auto changed = writeMidiFile (folder.getChildFile ("One.mid"), 62);
    second.loadFromTreeAndFolder (folder, {});
    second.importFolder (folder);

    EXPECT_EQ (listFolder (folder), files);
    EXPECT_EQ (listNames (second), storedId + ",One,Twin");
    EXPECT_TRUE (second.toValueTree().isEquivalentTo (first.toValueTree()));

    const auto id = second.getSortedIds()[second.getSortedNames().indexOf ("One")];
    EXPECT_TRUE (second.getMidiFile (id, {}).hasIdenticalContentTo (changed));
}

TEST (DemoMidiLibrary, SyncingDeletesStrayFilesOnlyWhenEveryCopySucceeded)
{
    DemoMidiLibrary library;
    const auto id = library.importFile (writeMidiFile (scratch ("Song.mid")), scratch ("Session")).value();
    const auto folder = scratch ("Midi");
    const auto stored = folder.getChildFile (id.toString() + ".mid");
    const auto stray = writeMidiFile (folder.getChildFile ("Stray.midi"));
    writeTextFile (folder.getChildFile ("notes.txt"), "notes");

    // A directory in the place of the target file makes the copy fail, and the stray file must
    // then survive.
    stored.createDirectory();
    EXPECT_FALSE (library.syncToFolder (folder));
    EXPECT_TRUE (stray.exists());

    stored.deleteFile();
    EXPECT_TRUE (library.syncToFolder (folder));
    // The stray MIDI file is gone now, but the text file stays.
    EXPECT_EQ (listFolder (folder), stored.getFileName() + ", notes.txt");

    library.relinkFiles (folder);
    EXPECT_EQ (library.getMidiFile (id, {}), stored);
}

} // namespace Orvane::Testing
