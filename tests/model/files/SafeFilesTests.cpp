#include "model/files/SafeFiles.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (SafeFiles, ReplaceTheTargetWhole)
{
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

    EXPECT_FALSE (SafeFiles::write (target, [] (juce::OutputStream& stream) { return ! stream.writeInt (1); }));
    EXPECT_FALSE (SafeFiles::copy (scratch ("missing"), target));
    EXPECT_FALSE (SafeFiles::copy (target, scratch ("folder")));
    EXPECT_FALSE (SafeFiles::copy (target, scratch ("missing/copy")));

    EXPECT_EQ (target.loadFileAsString(), "earlier");
    EXPECT_EQ (listFolder (scratch()), "folder, target");
}

} // namespace Orvane::Testing
