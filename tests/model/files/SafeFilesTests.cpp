/*
 * Checks that SafeFiles::copy and SafeFiles::write replace a target completely or leave it alone.
 * Each test compares the target's text and the folder listing, so a leftover temporary file would
 * show as well.
 */
#include "model/files/SafeFiles.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace Orvane::Testing
{

TEST (SafeFiles, ReplaceTheTargetWhole)
{
    // Longer than its replacement, so a target overwritten in place would keep a visible tail.
    const auto target = writeTextFile (scratch ("target"), "a long earlier text");

    EXPECT_TRUE (SafeFiles::copy (writeTextFile (scratch ("source"), "new"), target));
    EXPECT_TRUE (SafeFiles::copy (target, target));
    EXPECT_EQ (target.loadFileAsString(), "new");
    EXPECT_EQ (listFolder (scratch()), "source, target");
}

TEST (SafeFiles, AFailureLeavesEverythingAsItWas)
{
    const auto target = writeTextFile (scratch ("target"), "earlier");
    scratch ("folder").createDirectory();

    // The lambda writes four bytes and then reports failure, so the target must survive a write
    // that had already begun.
    EXPECT_FALSE (SafeFiles::write (target, [] (juce::OutputStream& stream) { return ! stream.writeInt (1); }));
    EXPECT_FALSE (SafeFiles::copy (scratch ("missing"), target));
    EXPECT_FALSE (SafeFiles::copy (target, scratch ("folder")));
    EXPECT_FALSE (SafeFiles::copy (target, scratch ("missing/copy")));
    auto expected = juce::String ("folder, target");

#if ! JUCE_WINDOWS
    // Nothing would ever come out of it.
    ASSERT_EQ (mkfifo (scratch ("pipe").getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_FALSE (SafeFiles::copy (scratch ("pipe"), target));
    expected = "folder, pipe, target";
#endif

    EXPECT_EQ (target.loadFileAsString(), "earlier");
    EXPECT_EQ (listFolder (scratch()), expected);
}

} // namespace Orvane::Testing
