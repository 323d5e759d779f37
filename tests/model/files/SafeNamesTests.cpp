/*
 * Checks how SafeNames turns free text into names and paths that stay inside a given folder.
 * Several tests create the folders for real, so the file system has its say on what a name means.
 */
#include "model/files/SafeNames.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (SafeNames, OrdinaryNamesOnlyLoseWhatNoFileNameMayHold)
{
    // Outer spaces go and each forbidden character becomes one underscore: the seven in the third
    // case give seven.
    const std::pair<const char*, const char*> cases[] {
        { "Warm Keys", "Warm Keys" }, { " a: b/c ", "a_ b_c" }, { "\\*?\"<>|", "_______" },
        { ".hidden", ".hidden" },     { "~Pad", "~Pad" },       { "   ", "Fallback" },
    };

    for (const auto& [name, fileName] : cases)
        EXPECT_EQ (SafeNames::makeFileName (name, "Fallback"), fileName) << name;
}

TEST (SafeNames, EveryNameGivesADirectChild)
{
    for (const auto* name : { ".", "..", "...", ". .", ".. ", " ", "", "~", "~root", "../x", "/etc", "..\\x", "C:x" })
    {
        // A new folder for each name, so that the count below cannot include an earlier child.
        const auto folder = scratch (juce::Uuid().toString());

        ASSERT_TRUE (SafeNames::getChild (folder, name).createDirectory()) << name;
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findDirectories), 1) << name;
        EXPECT_EQ (SafeNames::getChild (folder, name).getParentDirectory(), folder) << name;
    }
}

TEST (SafeNames, NamesThatWindowsReadsItsOwnWayGetFoldersOfTheirOwn)
{
    const juce::StringArray names { "Pad",  "Pad.", "Pad  ", "Pad...",  "Pad:stream", "C:",   "C:\\x",  "\\\\host\\x",
                                    "a\\b", "Why?", "NUL",   "Aux.wav", "con .txt",   "COM1", "Console" };

    for (const auto& name : names)
    {
        const auto file = writeTextFile (SafeNames::getChild (scratch(), name).getChildFile ("name.txt"), name);
        EXPECT_EQ (file.loadFileAsString(), name);
    }

    // Two names that led to one folder would leave fewer folders than names.
    EXPECT_EQ (scratch().getNumberOfChildFiles (juce::File::findDirectories), names.size()) << listFolder (scratch());
    // A name that merely starts like a reserved one stays as it is.
    EXPECT_TRUE (scratch ("Console").isDirectory());
}

TEST (SafeNames, RelativePathsResolveOnlyInsideTheirFolder)
{
    const auto pack = scratch ("pack");

    EXPECT_EQ (SafeNames::resolveInside (pack, "./Presets\\~A.opst"), scratch ("pack/Presets/~A.opst"));

    // A refusal is an empty File. The last path hides its step upwards behind a trailing space.
    for (const auto* path : { "", ".", "..", "a/../../b", "a\\..\\..\\b", "/etc/passwd", "C:\\x", "a/.. /b" })
        EXPECT_EQ (SafeNames::resolveInside (pack, path), juce::File()) << path;
}

} // namespace Orvane::Testing
