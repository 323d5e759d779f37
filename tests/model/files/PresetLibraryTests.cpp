#include "model/files/BlobFileCodec.h"
#include "model/files/PresetLibrary.h"
#include "model/files/SafeNames.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

constexpr auto leadXml = R"(<Anything name="Lead"><Parameters tune="3"/></Anything>)";

struct LoadedNames : PresetLibrary::Listener
{
    void presetFileLoaded (const Preset& preset) override { names.add (preset.name); }

    juce::StringArray names;
};

} // namespace

TEST (PresetLibrary, LoadsTextAndBlobsAndAnnouncesOnlyWhatItCouldRead)
{
    ASSERT_TRUE (BlobFileCodec::writeText (leadXml, scratch ("blob.orvanepreset")));

    PresetLibrary library;
    LoadedNames loaded;
    library.addListener (&loaded);

    for (const auto& file : { scratch ("blob.orvanepreset"), writeTextFile (scratch ("text.orvanepreset"), leadXml) })
        EXPECT_EQ ((int) library.loadPreset (file).parameters["tune"], 3);

    for (const auto& file :
         { scratch ("missing.orvanepreset"), writeTextFile (scratch ("text.opst"), leadXml),
           writeTextFile (scratch ("junk.orvanepreset"), "no XML"),
           writeTextFile (scratch ("deep.orvanepreset"), juce::String::repeatedString ("<a>", 200'000)) })
    {
        EXPECT_FALSE (PresetLibrary::tryLoadPreset (file).has_value()) << file.getFileName();
        EXPECT_FALSE (library.loadPreset (file).parameters.isValid());
    }

    EXPECT_EQ (loaded.names.joinIntoString (","), "Lead,Lead");
    EXPECT_TRUE (PresetLibrary::tryLoadPreset (writeTextFile (scratch ("bare.orvanepreset"), "<Preset/>")).has_value());
}

TEST (PresetLibrary, WhatIsSavedUnderEitherExtensionLoadsAgain)
{
    const auto preset = Preset::fromValueTree (juce::ValueTree::fromXml (leadXml));

    for (const auto& file : { scratch ("a/Lead.orvanepreset"), scratch ("b/Lead.opst") })
    {
        ASSERT_TRUE (PresetLibrary::savePreset (preset, file));
        EXPECT_EQ (BlobFileCodec::isBlobFile (file), file.hasFileExtension ("opst"));
        EXPECT_EQ ((int) PresetLibrary().loadPreset (file).parameters["tune"], 3);
        EXPECT_FALSE (PresetLibrary::savePreset (preset, file.getChildFile ("below a file.orvanepreset")));
    }
}

TEST (PresetLibrary, ANameGivesAFileInItsFolder)
{
    const std::pair<const char*, const char*> cases[] {
        { "   ", "Preset" }, { " A: b/c ", "A_ b_c" }, { ".hidden v1.2", ".hidden v1.2" }, { "..", "__" }, { "~", "~" },
    };

    for (const auto& [name, fileName] : cases)
    {
        const auto file = SafeNames::getChild (scratch(), PresetLibrary::makeSafePresetFileName (name));
        EXPECT_EQ (file.getFileName(), fileName);
        EXPECT_EQ (file.getParentDirectory(), scratch());
    }
}

TEST (PresetLibrary, ListsBothKindsByNameWithoutRegardToCase)
{
    for (const auto* path :
         { "C.opst", "b.orvanepreset", "_last.opst", "A 2.opst", "A.opst", "notes.txt", "folder.opst/D.opst" })
        writeTextFile (scratch (path), "x");

    EXPECT_EQ (PresetLibrary::getPresetNames (scratch()).joinIntoString (","), "A,A 2,b,C,_last");
    EXPECT_TRUE (PresetLibrary::listPresetFiles (scratch ("A.opst")).isEmpty());
}

TEST (PresetLibrary, ABankKeepsItsPresetsInOrderAndMakesNoFolder)
{
    auto bank = PresetLibrary::makeDefaultBank();
    bank.add (Preset::fromValueTree (juce::ValueTree::fromXml (leadXml)));

    EXPECT_FALSE (PresetLibrary::writeBank (bank, scratch ("missing/bank")));
    ASSERT_TRUE (PresetLibrary::writeBank (bank, scratch ("bank")));

    const auto read = PresetLibrary::readBank (scratch ("bank"));
    ASSERT_EQ (read.size(), 2);
    EXPECT_EQ (read[0].name + "/" + read[0].author + "/" + read[0].category, "Init/KQ ORVANE/Factory");
    EXPECT_EQ (read[1].name, "Lead");
    EXPECT_TRUE (PresetLibrary::readBank (scratch ("missing/bank")).isEmpty());
}

} // namespace Orvane::Testing
