#include "packs/ExpansionPackArchive.h"
#include "support/PackFixture.h"

#include <gtest/gtest.h>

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

} // namespace

TEST (PackReading, ListsOnlyInstalledPacksAndIgnoresCase)
{
    const auto expansions = getExpansionsFolder (" My: Synth ");
    EXPECT_TRUE (expansions.getFullPathName().replace ("\\", "/").endsWith ("/Orvane VST/My_ Synth/Expansions"));

    for (const auto* name : { "_last", "Zither", "Beta", "alpha", "UserOverrides", "_install_staging_-42" })
        PackFixture (name).addPreset ("Piano").writeFolder (expansions.getChildFile (name));

    PackFixture ("No presets").writeFolder (expansions.getChildFile ("No presets"));
    PackFixture().addPreset ("Piano").writeFolder (expansions.getChildFile ("No manifest"));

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
    const auto expected =
        juce::parseXML (R"(<ExpansionPack version="1" name="Keys" plugin="Demo" appVersion="1.28" created=")"
                        + created.toISO8601 (true) + R"("><Preset name="B"/><Preset name="A"/></ExpansionPack>)");
    EXPECT_TRUE (expected->isEquivalentTo (juce::parseXML (file).get(), false));

    const auto archive = PackFixture().addFile ("Top\\MANIFEST.xml", file).writeArchive (scratch ("a.orvanepack"));

    for (const auto& path : { scratch ("picked"), archive })
    {
        EXPECT_EQ (readManifestFromPath (path).plugin, "Demo");
        EXPECT_EQ (readManifestFromPath (path).created, created);
    }

    for (const auto& path : { file, scratch ("missing.orvanepack"), scratch(), juce::File() })
        EXPECT_EQ (readManifestFromPath (path).name, "");

    EXPECT_EQ (readInstalledManifest (withManifest ("<").writeFolder (scratch ("Strings.Pro"))).name, "Strings");
}

TEST (PackReading, CoverIsTheFirstCandidateInsideThePackThatDecodes)
{
    const auto named =
        withManifest (R"(<Pack cover="art/front.png"/>)").addCover (10, 10).addCover (200, 100, "art/front.png");
    const auto broken = withManifest ("<Pack/>").addText ("cover.png", "no image").addCover (30, 20, "cover.jpeg");
    const auto outside = withManifest (R"(<Pack cover="../secret.png"/>)").addCover (5, 5, "../secret.png");

    EXPECT_EQ (describeSize (loadCoverImageFromPath (named.writeFolder (scratch ("named")))), "200x100");
    EXPECT_EQ (describeSize (loadCoverImageFromPath (named.writeArchive (scratch ("named.orvanepack")))), "64x32");
    EXPECT_EQ (describeSize (loadCoverImage (broken.writeFolder (scratch ("broken")))), "30x20");
    EXPECT_EQ (describeSize (loadCoverImageFromPath (broken.writeArchive (scratch ("broken.orvanepack")))), "30x20");
    EXPECT_TRUE (loadCoverImage (outside.writeFolder (scratch ("outside"))).isNull());
    EXPECT_TRUE (loadCoverImageFromPath (named.writeArchive (scratch ("named.zip"))).isNull());
}

} // namespace Orvane::Testing
