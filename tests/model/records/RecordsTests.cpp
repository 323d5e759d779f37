/*
 * Checks that the stored records survive a trip through their trees and back: samples, zones, demo
 * files, whole presets and equaliser bands. Trees are parsed from short XML texts and written back
 * on one line, so a comparison covers key names, order and number format at once. The other tests
 * feed in absent, misplaced or excessive content and check the defaults and limits that result.
 */
#include "model/records/DemoMidi.h"
#include "model/records/Mapping.h"
#include "model/records/Preset.h"
#include "model/records/Sample.h"
#include "model/records/VisualEqBandState.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

// 32 hex digits without dashes, the form in which an id is written back.
const juce::String idText = "00112233445566778899aabbccddeeff";

juce::ValueTree parse (const juce::String& xml)
{
    return juce::ValueTree::fromXml (xml);
}

juce::String toText (const juce::ValueTree& tree)
{
    return tree.toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).trim();
}

} // namespace

TEST (Records, KeepEveryKeyInItsOrder)
{
    // The length and the loop end of 5000000000 do not fit in 32 bits, and the high note of 300 is
    // no valid key. Both must come back unchanged: reading a record does not limit its values.
    const auto sample = R"(<Sample id=")" + idText
                      + R"(" name="Kick" originalPath="/a" embeddedPath="b" )"
                        R"(sampleRate="48000.0" numChannels="2" length="5000000000" defaultTune="-1.5" isVocal="1"/>)";
    const auto zone = R"(<Zone sampleId=")" + idText
                    + R"(" rootNote="1" lowNote="2" highNote="300" lowVelocity="4" )"
                      R"(highVelocity="5" tuneCents="6.5" volume="0.25" pan="-0.5" oneShot="0" loopStart="7" )"
                      R"(loopEnd="5000000000"/>)";
    const auto demo = R"(<DemoMidi id=")" + idText + R"(" name="Groove" originalPath="/c"/>)";

    EXPECT_EQ (toText (Sample::toValueTree (Sample::fromValueTree (parse (sample)))), sample);
    EXPECT_EQ (toText (Mapping::toValueTree (Mapping::fromValueTree (parse (zone)), "Zone")), zone);
    EXPECT_EQ (toText (DemoMidi::toValueTree (DemoMidi::fromValueTree (parse (demo)))), demo);
}

TEST (Records, MissingKeysGiveTheDefaultsAndTheNullId)
{
    EXPECT_EQ (Mapping::fromValueTree (parse ("<Mapping/>")),
               (Mapping { juce::Uuid::null(), 60, 0, 127, 0, 127, 0.0f, 1.0f, 0.0f, true, 0, 0 }));
    // A default Uuid would be random, so a record without an id has to be given the null id
    // explicitly. Otherwise each read would invent a new sample.
    EXPECT_TRUE (Sample::fromValueTree ({}).id.isNull());
    EXPECT_TRUE (DemoMidi::fromValueTree ({}).id.isNull());

    // Braces, dashes and capitals do not matter: the id reads as the same one written without
    // them.
    const auto sample = Sample::fromValueTree (parse (R"(<Sample id="{00112233-4455-6677-8899-AABBCCDDEEFF}"/>)"));
    EXPECT_EQ (sample.id.toString(), idText);
    EXPECT_EQ (sample.sampleRate, 44100.0);
    EXPECT_EQ (sample.numChannels, 1);
}

TEST (Records, DisplayNamesFallBackToTheImportedFile)
{
    const struct
    {
        juce::String name, path, asSample, asDemo;
    } cases[] {
        { "Kick", "/a/Snare 01.wav", "Kick", "Kick" },
        { idText, "/a/Snare 01.wav", "Snare 01", idText },
        { idText + "0", "/a/Snare 01.wav", idText + "0", idText + "0" },
        { "", "C:\\Kits v1.2\\Snare 01.wav", "Snare 01", "Snare 01" },
        { idText, "", idText, idText },
        { "", "", "Sample", "MIDI" },
    };

    for (const auto& row : cases)
    {
        Sample sample;
        sample.name = row.name;
        sample.originalPath = row.path;

        EXPECT_EQ (Sample::getDisplayName (sample), row.asSample);
        EXPECT_EQ (DemoMidi::getDisplayName ({ {}, row.name, row.path }), row.asDemo);
    }
}

TEST (Preset, FindsItsTreesByTypeOrElseByPosition)
{
    // Known types are found wherever they stand, and the last of two wins. Failing that, the first
    // child serves as parameters and the second as mappings, which is why a lone Samples in second
    // place is written twice. Samples and bands are not guessed by position, and a band list
    // without bands is dropped.
    const std::pair<const char*, const char*> cases[] {
        { "<Samples/><Other/><Mappings/><Parameters/>", "<Parameters/><Mappings/><Samples/>" },
        { R"(<Parameters n="1"/><Mappings/><Parameters n="2"/>)", R"(<Parameters n="2"/><Mappings/>)" },
        { "<Values/><Zones/><Other/>", "<Values/><Zones/>" },
        { "<Parameters/><Samples/>", "<Parameters/><Samples/><Samples/>" },
        { "<Parameters/><Mappings/><VisualEqBands/>", "<Parameters/><Mappings/>" },
        { "<VisualEqBands><Band/></VisualEqBands><Mappings/><Parameters/>",
          "<Parameters/><Mappings/><VisualEqBands><Band/></VisualEqBands>" },
        { "", "" },
    };

    for (const auto& [stored, expected] : cases)
    {
        juce::String written;

        for (const auto& child :
             Preset::toValueTree (Preset::fromValueTree (parse ("<Any>" + juce::String (stored) + "</Any>"))))
            written += toText (child);

        EXPECT_EQ (written, expected) << stored;
    }
}

TEST (Preset, KeepsItsTimeAndSharesNoTreeWithWhatItWasReadFrom)
{
    const auto stored = parse (R"(<Preset created="1970-01-02T01:00:00.250+01:00"><Parameters tune="1"/></Preset>)");
    auto preset = Preset::fromValueTree (stored);
    const auto written = Preset::toValueTree (preset);
    // Trees are shared handles, so a preset that kept the source's tree, or handed its own to the
    // written one, would show this 2 in them as well.
    preset.parameters.setProperty ("tune", 2, nullptr);

    // 01:00 at an offset of +01:00 is midnight UTC on the second day: 86,400,000 ms plus the 250
    // ms of the fraction.
    EXPECT_EQ (Preset::fromValueTree (written).created.toMilliseconds(), 86'400'250);
    EXPECT_EQ ((int) stored.getChild (0)["tune"], 1);
    EXPECT_EQ ((int) written.getChild (0)["tune"], 1);
}

TEST (VisualEqBandState, ReadsOnlyBandsAndLeavesOtherSlotsAlone)
{
    const VisualEqBandState earlier { 55.0f, 3.0f, 2.0f, false, 1 };
    VisualEqBandSlots bands;
    bands.fill (earlier);
    // Starts at a stale value, to show that a failed read sets the count to 0 and does not leave
    // it as it was.
    auto count = 5;

    for (const auto* none : { "<VisualEqBands><Other/></VisualEqBands>", "<Other><Band/></Other>", "" })
    {
        EXPECT_FALSE (VisualEqBandState::fromBandsTree (parse (none), bands, count));
        EXPECT_EQ (count, 0);
    }

    const auto tree = parse (R"(<VisualEqBands><Band freq="80" gain="-3" q="4" enabled="0" filterType="9"/><Other/>)"
                             R"(<Band filterType="-2"/></VisualEqBands>)");

    EXPECT_TRUE (VisualEqBandState::fromBandsTree (tree, bands, count));
    // The foreign child between the two bands takes up no slot. Types 9 and -2 are limited to 5
    // and 0, and the second band gets defaults for its absent keys, not the values its slot held
    // before.
    EXPECT_EQ (count, 2);
    EXPECT_EQ (bands[0], (VisualEqBandState { 80.0f, -3.0f, 4.0f, false, 5 }));
    EXPECT_EQ (bands[1], (VisualEqBandState { 1000.0f, 0.0f, 1.0f, true, 0 }));
    EXPECT_EQ (bands[2], earlier);
}

TEST (VisualEqBandState, NeverReadsOrWritesMoreThanSeven)
{
    VisualEqBandSlots bands;
    auto count = 0;
    const auto nine = parse ("<VisualEqBands>" + juce::String::repeatedString ("<Band/>", 9) + "</VisualEqBands>");

    EXPECT_TRUE (VisualEqBandState::fromBandsTree (nine, bands, count));
    EXPECT_EQ (count, 7);
    // The count is limited to the seven slots, so 12 cannot read past the end of the array and -1
    // writes nothing.
    EXPECT_EQ (VisualEqBandState::toBandsTree (bands, 12).getNumChildren(), 7);
    EXPECT_EQ (VisualEqBandState::toBandsTree (bands, -1).getNumChildren(), 0);
}

} // namespace Orvane::Testing
