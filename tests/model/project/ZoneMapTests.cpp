/*
 * Checks how zones are looked up, edited and created, and how a root note is read from a sample
 * name. Maps are built from trees, so a test can start from values the editing calls would limit,
 * and are compared through a short text of their zones in stored order. The edits share one
 * starting map, rebuilt for each case, so cases do not affect one another. Volumes do not appear
 * in that text and have a test of their own.
 */
#include "model/project/ZoneMap.h"

#include "support/BundleFixture.h"

namespace Orvane::Testing
{
namespace
{

// A short hex text fills the first byte and leaves the rest zero, so the first letter of the
// written id tells the samples apart. The null id stands for no particular sample.
const juce::Uuid idA ("aa"), idB ("bb"), idC ("cc"), anySample = juce::Uuid::null();

/** Per zone: the sample's letter and root, its keys, its velocities. */
juce::String describe (const ZoneMap& map)
{
    juce::String text;

    for (const auto& zone : map.getMappings())
        text << zone.sampleId.toString().substring (0, 1) << zone.rootNote << " " << zone.lowNote << "-"
             << zone.highNote << " " << zone.lowVelocity << "-" << zone.highVelocity << ", ";

    return text.dropLastCharacters (2);
}

} // namespace

TEST (ZoneMap, FindsTheNearestRootThenTheNarrowestLayerThenTheFirst)
{
    constexpr auto lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();

    ZoneMap map;
    // The first zone covers the same notes as the others but has an extreme root: 60 minus the
    // lowest int does not fit in an int, and neither does the span of its velocities. It must lose
    // to nearer roots and not wrap round to a small distance.
    map.fromValueTree (makeMappingsTree ({ { idA, lowest, 10, 80, lowest, highest },
                                           { idA, 58, 40, 80, 0, 127 },
                                           { idB, 62, 40, 80, 0, 127 },
                                           { idC, 62, 40, 80, 100, 127 } }));

    // Note 60 is 2 away from both 58 and 62. At velocity 0 the two candidates are equally wide, so
    // the first wins; at 100 the layer 100-127 is narrower and wins. At 61 and velocity 99 that
    // layer does not apply, and note 10 lies in the first zone alone.
    const std::array<int, 3> cases[] { { 60, 0, 1 }, { 61, 99, 2 }, { 60, 100, 3 }, { 59, 127, 1 }, { 10, 64, 0 } };

    for (const auto& [note, velocity, index] : cases)
        EXPECT_EQ (map.findZone (note, velocity), map.getMapping (index)) << note << " " << velocity;

    EXPECT_FALSE (map.findZone (81, 64));
}

TEST (ZoneMap, VolumesAreLimitedAndReadFromTheLowestLayer)
{
    ZoneMap map;
    map.fromValueTree (makeMappingsTree ({ { idA, 60, 0, 127, 64, 127 }, { idB, 60, 0, 127, 0, 63 } }));

    // A value that is not a number is stored as 0 and 1.5 is limited to 1. The root's volume is
    // then read from idB, whose layer starts at velocity 0, although idA comes first in the tree.
    EXPECT_TRUE (map.setRootVolume (60, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE (map.setZoneVolume (60, idB, 1.5f));
    EXPECT_FALSE (map.setZoneVolume (60, idC, 0.5f));
    EXPECT_FALSE (map.setRootVolume (61, 0.5f));

    EXPECT_EQ (map.getRootVolume (60, 0.3f), 1.0f);
    EXPECT_EQ (map.getRootVolume (61, 0.3f), 0.3f);
    EXPECT_EQ (map.findZoneForRootAndSample (60, idA).value().volume, 0.0f);
    EXPECT_EQ (map.getMappingsForRoot (60).getFirst().sampleId, idB);
}

TEST (ZoneMap, IsEdited)
{
    // A new sample on a used root splits the velocities evenly: with three layers, 128 / 3 gives
    // starts at 0, 42 and 85. A sample already on that root is replaced instead. Key limits are
    // put in order and held to 0-120. A null id changes just the first zone when velocities are
    // set, but moves each zone of the root. A moved zone widens its keys to reach the new root and
    // replaces the same sample's zone there.
    const std::pair<std::function<void (ZoneMap&)>, const char*> cases[] {
        { [] (auto& map) {
             map.addOrReplaceZone ({ idC, 60, 1, 2 });
         },
          "a60 60-60 0-41, b60 60-60 42-84, a62 62-62 0-127, c60 1-2 85-127" },
        { [] (auto& map) {
             map.addOrReplaceZone ({ idB, 60, 1, 2 });
         },
          "a60 60-60 0-63, b60 1-2 0-127, a62 62-62 0-127" },
        { [] (auto& map) { map.setKeyRange (60, 125, -3, idB); }, "a60 60-60 0-63, b60 0-120 64-127, a62 62-62 0-127" },
        { [] (auto& map) { map.setVelocityRange (60, 5, 200, anySample); },
          "a60 60-60 5-127, b60 60-60 64-127, a62 62-62 0-127" },
        { [] (auto& map) { map.moveZoneRoot (60, 62, anySample); }, "a62 60-62 0-63, b62 60-62 64-127" },
        { [] (auto& map) { map.moveZoneRoot (62, 60, idA); }, "b60 60-60 64-127, a60 60-62 0-127" },
        { [] (auto& map) { map.moveZoneRoot (61, 60, anySample); },
          "a60 60-60 0-63, b60 60-60 64-127, a62 62-62 0-127" },
        { [] (auto& map) { map.removeZone (60, idA); }, "b60 60-60 64-127, a62 62-62 0-127" },
        { [] (auto& map) { map.removeZonesForRoot (60); }, "a62 62-62 0-127" },
        { [] (auto& map) { map.removeZonesForSample (idA); }, "b60 60-60 64-127" },
        { [] (auto& map) {
             map.mapChromatic ({ idC, idB }, 36);
         },
          "c36 36-36 0-127, b37 37-37 0-127" },
    };

    for (const auto& [edit, expected] : cases)
    {
        ZoneMap map;
        map.fromValueTree (
            makeMappingsTree ({ { idA, 60, 60, 60, 0, 63 }, { idB, 60, 60, 60, 64, 127 }, { idA, 62, 62, 62 } }));
        edit (map);
        EXPECT_EQ (describe (map), expected);
    }
}

TEST (ZoneMap, MapsSamplesByNameOrOntoFreeKeys)
{
    const auto getInfo = [] (const juce::Uuid& id) -> std::optional<Sample>
    {
        Sample info;
        info.name = id == idA ? "Noise" : "Tom 1";
        return id.isNull() ? std::nullopt : std::optional (info);
    };

    ZoneMap map;
    map.mapChromatic ({ idC }, 0);
    // "Tom 1" ends in a usable note, so idB and idC share root 1 as two layers, and the repeated
    // idC adds no third. "Noise" has no note and takes the first free key, 2, since 0 and 1 are
    // used. The null id has no info and is skipped.
    map.autoMapSamples ({ idB, anySample, idA, idC, idC }, getInfo, false);
    EXPECT_EQ (describe (map), "c0 0-0 0-127, b1 1-1 0-63, a2 2-2 0-127, c1 1-1 64-127");

    juce::Array<juce::Uuid> tooMany;
    tooMany.insertMultiple (0, idA, 130);
    map.autoMapSamples (tooMany, getInfo, true);
    // Keys 0 to 120 give 121 places, so the last nine of the 130 get no zone. Passing true also
    // dropped the earlier zones.
    EXPECT_EQ (map.getMappings().size(), 121);
}

TEST (RootNote, IsReadFromTheSampleName)
{
    // C3 is 60. An accidental wraps within its octave, so B#3 gives 60 and Cb3 gives 71. A number
    // counts when it ends the name and fits the note range. The long one is 2^32 + 60 and would
    // pass for 60 if it were cut to 32 bits.
    const std::pair<const char*, std::optional<int>> cases[] {
        { "Kick C1", 36 },
        { "Vox C#4", 73 },
        { "pad_a#2", 58 },
        { "Db-1", 13 },
        { "B#3", 60 },
        { "Cb3", 71 },
        { "01Eb3", 63 },
        { "C3v2", 60 },
        { "Piano 060", 60 },
        { "Bass 48", 48 },
        { "Clap", {} },
        { "Strings", {} },
        { "Take 12 v200", {} },
        { "Take 4294967356", {} },
        { "", {} },
    };

    for (const auto& [name, note] : cases)
        EXPECT_EQ (ZoneMap::parseRootNote (name), note) << name;
}

} // namespace Orvane::Testing
