/*
 * Writes expansion packs as folders, archives and damaged files, then checks what the reading
 * functions make of them: which packs and presets are listed, which manifest and cover are found,
 * and what is refused. Whatever a test reads has to be written first, below scratch() or in the
 * expansions folder. Lists and image sizes are compared as strings, so that one comparison covers
 * order and content and a failure prints what was found.
 */
#include "packs/ExpansionPackArchive.h"
#include "support/CountingAllocator.h"
#include "support/PackFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace Orvane::Testing
{
namespace
{

using namespace ExpansionPackArchive;

juce::String joinNames (const juce::Array<juce::File>& files)
{
    juce::StringArray names;

    for (const auto& file : files)
        names.add (file.getFileName());

    return names.joinIntoString (", ");
}

juce::String describeSize (const juce::Image& image)
{
    return juce::String (image.getWidth()) + "x" + juce::String (image.getHeight());
}

PackFixture withManifest (const juce::String& xml)
{
    return PackFixture().addText ("manifest.xml", xml).addPreset ("Piano");
}

/** The bytes, then a hole that reads as zeros up to the size, then the tail. */
juce::File writeSparseFile (const juce::String& name, const juce::MemoryBlock& head, juce::int64 size,
                            const juce::MemoryBlock& tail = {})
{
    const auto file = writeBinaryFile (scratch (name), head);
    std::filesystem::resize_file (file.getFullPathName().toStdString(), static_cast<std::uintmax_t> (size));
    // A FileOutputStream on an existing file starts at its end, so the tail lands behind the hole
    // and the file grows to the size plus the tail.
    if (! tail.isEmpty())
        juce::FileOutputStream (file).write (tail.getData(), tail.getSize());

    return file;
}

/** An end record without a comment that puts a directory of the given size at the given offset. */
juce::MemoryBlock makeEndRecord (juce::uint32 directoryOffset, juce::uint32 directorySize)
{
    juce::MemoryOutputStream record;
    // The 22 bytes of a zip's end record, little-endian as the stream writes them: the signature,
    // 8 bytes of disk numbers and entry counts left at zero, the directory's size, its offset, and
    // the length of the comment. The size goes before the offset, the reverse of the parameters.
    record << "PK\x05\x06";
    record.writeInt64 (0);
    record.writeInt (static_cast<int> (directorySize));
    record.writeInt (static_cast<int> (directoryOffset));
    record.writeShort (0);
    return record.getMemoryBlock();
}

} // namespace

TEST (PackReading, ListsOnlyInstalledPacksAndIgnoresCase)
{
    const auto expansions = getExpansionsFolder (" My: Synth ");
    EXPECT_TRUE (expansions.getFullPathName().replace ("\\", "/").endsWith ("/Orvane VST/My_ Synth/Expansions"));

    for (const auto* name : { "_last", "Zither", "Beta", "alpha", "UserOverrides" })
        PackFixture (name).addPreset ("Piano").writeFolder (expansions.getChildFile (name));

    // Another version of a pack that stands, as while an install fills it.
    PackFixture ("Beta").addPreset ("Piano").writeFolder (expansions.getChildFile ("_install_staging_-42"));

    PackFixture ("No presets").writeFolder (expansions.getChildFile ("No presets"));
    PackFixture().addPreset ("Piano").writeFolder (expansions.getChildFile ("No manifest"));

    // Case does not count in the order, so alpha stands before Beta. UserOverrides is left out
    // although it is filled like the others, and so are the staging folder and the two folders
    // above that each lack a part.
    EXPECT_EQ (joinNames (listInstalledPacks ("My: Synth")), "alpha, Beta, Zither, _last");
    EXPECT_TRUE (listInstalledPacks ("Other").isEmpty());
}

TEST (PackReading, ListsEachPresetOnceAndNoneFromOutside)
{
    auto pack = withManifest (R"(<Any><preset name=" Sub/B "/><Preset name="Sub/piano"/><Preset name="Gone"/>
                                      <Preset name="../../Outside"/><Other name="Sub/C"/></Any>)");

    for (const auto* name : { "a.opst", "Sub/B.opst", "Sub/C.opst", "Sub/piano.opst", "../../Outside.opst" })
        pack.addText ("Presets/" + juce::String (name), "x");

    const auto folder = pack.writeFolder (scratch ("pack"));
    // a.opst is listed without being named in the manifest. B comes from the subfolder because the
    // manifest names it, in spite of the spaces and the lower-case tag. Sub/piano is the same name
    // as Piano but for its case, so it is dropped; Sub/C is named only by a tag of another kind,
    // Gone has no file, and Outside lies above the pack.
    EXPECT_EQ (joinNames (getPackPresetFiles (folder)), "a.opst, B.opst, Piano.orvanepreset");

    writeTextFile (folder.getChildFile ("Presets/A.orvanepreset"), "x");
    EXPECT_EQ (getPackPresetFiles (folder).size(), 3);
}

TEST (PackReading, ManifestIsWrittenInItsFormatAndReadFromFoldersAndArchives)
{
    const auto created = juce::Time::fromISO8601 ("2024-05-06T07:08:09.000Z");
    const auto folder = PackFixture().addPreset ("B").writeFolder (scratch ("picked/pack"));
    ASSERT_TRUE (PackManifest::writeToFolder (folder, { "Keys", "Demo", "1.28", {}, created }, { "B", "A" }));

    const auto file = folder.getChildFile ("manifest.xml");
    // toISO8601 writes local time with its offset, so the expected text is made from the Time
    // itself and holds in any time zone.
    const auto expected =
        juce::parseXML (R"(<ExpansionPack version="1" name="Keys" plugin="Demo" appVersion="1.28" created=")"
                        + created.toISO8601 (true) + R"("><Preset name="B"/><Preset name="A"/></ExpansionPack>)");
    EXPECT_TRUE (expected->isEquivalentTo (juce::parseXML (file).get(), false));

    // Both paths below need some search: "picked" is the parent of the pack's folder, and the
    // archive's entry has a backslash and other capitals.
    const auto archive = PackFixture().addFile ("Top\\MANIFEST.xml", file).writeArchive (scratch ("a.orvanepack"));

    for (const auto& path : { scratch ("picked"), archive })
    {
        EXPECT_EQ (readManifestFromPath (path).plugin, "Demo");
        EXPECT_EQ (readManifestFromPath (path).created, created);
    }

    // None of these is a pack, and each gives an empty name. scratch() does hold the manifest, but
    // two folders down, one deeper than from "picked".
    for (const auto& path : { file, scratch ("missing.orvanepack"), scratch(), juce::File() })
        EXPECT_EQ (readManifestFromPath (path).name, "");

    // A manifest that does not parse leaves the folder's name to go by, without what follows the
    // dot.
    EXPECT_EQ (readInstalledManifest (withManifest ("<").writeFolder (scratch ("Strings.Pro"))).name, "Strings");
}

TEST (PackReading, CoverIsTheFirstCandidateInsideThePackThatDecodes)
{
    const auto named =
        withManifest (R"(<Pack cover="art/front.png"/>)").addCover (10, 10).addCover (200, 100, "art/front.png");
    // cover.png exists but holds text, so the search has to go on to cover.jpeg; the size tells
    // which file was taken.
    const auto broken = withManifest ("<Pack/>").addText ("cover.png", "no image").addCover (30, 20, "cover.jpeg");
    const auto outside = withManifest (R"(<Pack cover="../secret.png"/>)").addCover (5, 5, "../secret.png");

    EXPECT_EQ (describeSize (loadCoverImageFromPath (named.writeFolder (scratch ("named")))), "200x100");
    EXPECT_EQ (describeSize (loadCoverImageFromPath (named.writeArchive (scratch ("named.orvanepack")))), "64x32");
    EXPECT_EQ (describeSize (loadCoverImage (broken.writeFolder (scratch ("broken")))), "30x20");
    EXPECT_EQ (describeSize (loadCoverImageFromPath (broken.writeArchive (scratch ("broken.orvanepack")))), "30x20");
    EXPECT_TRUE (loadCoverImage (outside.writeFolder (scratch ("outside"))).isNull());
    EXPECT_TRUE (loadCoverImageFromPath (named.writeArchive (scratch ("named.zip"))).isNull());
}

TEST (PackReading, FilesThatAreNoArchiveCostNoMemoryAndNoWait)
{
    constexpr juce::int64 size = 256 * 1024 * 1024, mebibyte = 1024 * 1024;
    const auto pack = PackFixture ("Keys").addPreset ("Piano").addCover (8, 8).toArchive();

    // Each case defeats a different shortcut. "Whole" is consistent, as a directory from 0 to 256
    // MiB ends just where its end record begins, so only its size speaks against it. "Far" claims
    // an empty directory at offset 4, far from the record behind the hole.
    std::vector<std::pair<const char*, juce::File>> cases {
        { "a hole", writeSparseFile ("Hole.orvanepack", {}, size) },
        { "a pack cut off from its end", writeSparseFile ("Cut.orvanepack", pack, size) },
        { "a directory as large as the file", writeSparseFile ("Whole.orvanepack", {}, size, makeEndRecord (0, size)) },
        { "a directory that is not where it is said to be",
          writeSparseFile ("Far.orvanepack", {}, size, makeEndRecord (4, 0)) },
    };

#if ! JUCE_WINDOWS
    // Opening a pipe to read waits until somebody opens it to write, which nobody does here: code
    // that opens the file before it looks at its kind would hang.
    ASSERT_EQ (mkfifo (scratch ("Fifo.orvanepack").getFullPathName().toRawUTF8(), 0600), 0);
    cases.emplace_back ("a pipe", scratch ("Fifo.orvanepack"));
#endif

    for (const auto& [what, file] : cases)
    {
        const auto largest = measureLargestAllocation (
            [&]
            {
                EXPECT_EQ (readManifestFromPath (file).name, "") << what;
                EXPECT_TRUE (loadCoverImageFromPath (file).isNull()) << what;
                EXPECT_EQ (installPack (file, "Demo", false).message, "Invalid expansion pack format.") << what;
            });

        if (canCountAllocations())
        {
            EXPECT_LT (largest, mebibyte) << what;
        }
    }

    // The bytes that "Cut" begins with, now without the zeros behind them, are read as a pack.
    const auto whole = writeBinaryFile (scratch ("Keys.orvanepack"), pack);
    EXPECT_EQ (readManifestFromPath (whole).name, "Keys");
    EXPECT_EQ (describeSize (loadCoverImageFromPath (whole)), "8x8");
}

} // namespace Orvane::Testing
