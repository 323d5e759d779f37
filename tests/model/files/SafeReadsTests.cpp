/*
 * Checks that SafeReads opens regular files only, within a limit given in bytes, and that an open
 * stream copes with a file that changes underneath it. Pipes and devices matter because reading
 * them can block or go on without end. Where the platform allows, links are tried too: what counts
 * is the file that a link leads to.
 */
#include "model/files/SafeFiles.h"
#include "model/files/SafeReads.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
    #include <unistd.h>
#endif

#if JUCE_LINUX
    #include <sys/inotify.h>
#endif

namespace Orvane::Testing
{
namespace
{

/** The file, and a link to it where a user may make one: Windows leaves links to administrators. */
std::vector<juce::File> withLinkTo (const juce::File& file)
{
    std::vector paths { file };

#if ! JUCE_WINDOWS
    const auto link = file.getSiblingFile ("link to " + file.getFileName());
    EXPECT_TRUE (file.createSymbolicLink (link, false));
    paths.push_back (link);
#endif

    return paths;
}

} // namespace

TEST (SafeReads, GiveARegularFileWithinItsLimit)
{
    for (const auto& path : withLinkTo (writeTextFile (scratch ("file.txt"), "twelve bytes")))
    {
        EXPECT_TRUE (SafeReads::isRegularFile (path));
        // The text has exactly 12 bytes, so the limit is inclusive. With 11 the file is refused,
        // not shortened.
        EXPECT_EQ (SafeReads::readText (path, 12), "twelve bytes");
        EXPECT_EQ (SafeReads::readBytes (path, 12)->getSize(), 12u);
        EXPECT_FALSE (SafeReads::readBytes (path, 11).has_value());
    }

    EXPECT_EQ (SafeReads::readBytes (writeTextFile (scratch ("empty"), {}), 0)->getSize(), 0u);
}

TEST (SafeReads, RefuseWhatIsNoRegularFile)
{
    std::vector<juce::File> refused { scratch ("missing"), scratch ("folder"), juce::File() };
    ASSERT_TRUE (scratch ("folder").createDirectory());

#if ! JUCE_WINDOWS
    const auto pipe = scratch ("pipe");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    refused.push_back (pipe);

    for (const auto* device : { "/dev/zero", "/dev/urandom" })
    {
        // The link is an ordinary entry in the scratch folder, but what it leads to has no end.
        const auto link = scratch (juce::File (device).getFileName());
        ASSERT_TRUE (juce::File (device).createSymbolicLink (link, false));
        refused.push_back (link);
    }
#endif

    for (const auto& file : refused)
    {
        EXPECT_FALSE (SafeReads::isRegularFile (file)) << file.getFullPathName();
        // A limit of 1 MiB is ample for anything here, so size is not the reason for the refusal.
        EXPECT_EQ (SafeReads::open (file, 1 << 20), nullptr) << file.getFullPathName();
        EXPECT_FALSE (SafeReads::readText (file, 1 << 20).has_value()) << file.getFullPathName();
    }
}

#if JUCE_LINUX
TEST (SafeReads, OpenNoPipeOrDeviceAtAll)
{
    // Opening some devices does something by itself. A pipe shows whether it was opened.
    const auto pipe = scratch ("pipe");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // Non-blocking, so that the read below returns at once if nothing was recorded.
    const auto watch = inotify_init1 (IN_NONBLOCK);
    ASSERT_GE (inotify_add_watch (watch, pipe.getFullPathName().toRawUTF8(), IN_OPEN), 0);

    EXPECT_EQ (SafeReads::open (pipe, 100), nullptr);
    EXPECT_FALSE (SafeReads::haveSameContent (pipe, pipe, 100));

    std::array<char, 1024> events {};
    // With no event waiting, the read fails with -1. An opened pipe would yield a positive number
    // of bytes.
    EXPECT_LT (read (watch, events.data(), events.size()), 0) << "the pipe was opened";
    close (watch);
}
#endif

TEST (SafeReads, CompareRegularFilesWithinTheirLimit)
{
    const auto file = writeTextFile (scratch ("file"), "same bytes");

    // All files are written before the loop starts. "copy" appears twice with the same text, first
    // at its exact size of 10 and then with a limit one byte too small.
    const std::tuple<juce::File, juce::int64, bool> cases[] {
        { writeTextFile (scratch ("copy"), "same bytes"), 10, true },
        { withLinkTo (file).back(), 10, true },
        { file, 10, true },
        { writeTextFile (scratch ("copy"), "same bytes"), 9, false },
        { writeTextFile (scratch ("other"), "some bytes"), 10, false },
        { writeTextFile (scratch ("longer"), "same bytes and more"), 100, false },
        { scratch ("missing"), 10, false },
        { scratch ("folder"), 10, false },
    };
    ASSERT_TRUE (scratch ("folder").createDirectory());

    for (const auto& [other, limit, same] : cases)
    {
        // Both orders are tried, since either side may be the one that is missing, too long or a
        // folder.
        EXPECT_EQ (SafeReads::haveSameContent (file, other, limit), same) << other.getFileName() << " " << limit;
        EXPECT_EQ (SafeReads::haveSameContent (other, file, limit), same) << other.getFileName() << " " << limit;
    }
}

TEST (SafeReads, EndWhereTheFileEndedWhenItWasOpened)
{
    const auto file = writeTextFile (scratch ("growing"), "start");
    const auto stream = SafeReads::open (file, 100);
    ASSERT_NE (stream, nullptr);

    ASSERT_TRUE (file.appendText (" and more"));
    // The length is settled at opening, so text appended later stays out of reach.
    EXPECT_EQ (stream->getTotalLength(), 5);
    EXPECT_EQ (stream->readEntireStreamAsString(), "start");
    EXPECT_TRUE (stream->isExhausted());
}

TEST (SafeReads, EndAtTheFirstReadThatComesShortOfAFileCutMeanwhile)
{
    const auto file = writeTextFile (scratch ("shrinking"), "start and more");
    const auto stream = SafeReads::open (file, 100);
    ASSERT_NE (stream, nullptr);

    // Cuts the open file from 14 bytes to 5.
    std::filesystem::resize_file (SafeFiles::toPath (file), 5);
    char bytes[16] {};
    EXPECT_EQ (stream->read (bytes, 3), 3);
    // The first read got all it asked for, so the stream has not noticed the cut yet. The second
    // gets 2 of 16 bytes, and from then on the length is 5 and position 9 is refused.
    EXPECT_FALSE (stream->isExhausted());
    EXPECT_EQ (stream->read (bytes, 16), 2);
    EXPECT_TRUE (stream->isExhausted());
    EXPECT_EQ (stream->getTotalLength(), 5);
    EXPECT_FALSE (stream->setPosition (9));
}

} // namespace Orvane::Testing
