#include "model/files/SafeReads.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace Orvane::Testing
{

TEST (SafeReads, GiveARegularFileWithinItsLimit)
{
    const auto file = writeTextFile (scratch ("file.txt"), "twelve bytes");
    std::vector<juce::File> paths { file };

#if ! JUCE_WINDOWS
    ASSERT_TRUE (file.createSymbolicLink (paths.emplace_back (scratch ("link.txt")), false));
#endif

    for (const auto& path : paths)
    {
        EXPECT_TRUE (SafeReads::isRegularFile (path));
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
        const auto link = scratch (juce::File (device).getFileName());
        ASSERT_TRUE (juce::File (device).createSymbolicLink (link, false));
        refused.push_back (link);
    }
#endif

    for (const auto& file : refused)
    {
        EXPECT_FALSE (SafeReads::isRegularFile (file)) << file.getFullPathName();
        EXPECT_EQ (SafeReads::open (file, 1 << 20), nullptr) << file.getFullPathName();
        EXPECT_FALSE (SafeReads::readText (file, 1 << 20).has_value()) << file.getFullPathName();
    }
}

TEST (SafeReads, EndWhereTheFileEndedWhenItWasOpened)
{
    const auto file = writeTextFile (scratch ("growing"), "start");
    const auto stream = SafeReads::open (file, 100);
    ASSERT_NE (stream, nullptr);

    ASSERT_TRUE (file.appendText (" and more"));
    EXPECT_EQ (stream->getTotalLength(), 5);
    EXPECT_EQ (stream->readEntireStreamAsString(), "start");
    EXPECT_TRUE (stream->isExhausted());
}

} // namespace Orvane::Testing
