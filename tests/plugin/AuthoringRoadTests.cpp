/*
 * Follows recordings all the way to a playing plug-in: sine tones are written as audio files, made
 * into a pack, installed and played by the built module, whose pitch is then measured. One test
 * builds the pack through ProjectStore and exportPack, another lets the built recordings tool do
 * it in a process of its own. The scratch folder is deleted between installing and playing, so the
 * sound has to come from the installed pack. The tables of recordings give both the tones to write
 * and the pitches to expect.
 */
#include "packs/ExpansionPackExport.h"
#include "plugin/PluginFixture.h"
#include "support/BundleFixture.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

// A tone and the key that plays it unchanged. The pitch need not be the key's own: 200 Hz on key
// 48 is heard as 200 Hz.
struct Recording
{
    const char* fileName;
    int rootNote;
    double hertz, sampleRate;
    int numChannels = 2;
};

/** The pitches are no octaves apart, so that a key which plays the wrong sample is heard. */
constexpr Recording recordings[] {
    { "Tone C2.wav", 48, 200.0, 44100.0 },
    { "Tone C3.aiff", 60, 300.0, 48000.0 },
    { JUCE_USE_FLAC ? "Tone C4.flac" : "Tone C4.aif", 72, 700.0, 96000.0 },
};

// Each zone reaches this far above its root, and its top key is the one played, which tests the
// transposition too: 200 Hz at 48 becomes about 224.5 Hz at 50.
constexpr int semitonesAboveRoot = 2;

juce::File writeRecording (const Recording& recording, double seconds = 1.0)
{
    constexpr int bitsPerSample = 16;
    // The number of samples follows from the rate, so that recordings of different rates last
    // equally long.
    const auto audio = sine (recording.hertz, recording.sampleRate, juce::roundToInt (seconds * recording.sampleRate),
                             0.5, recording.numChannels);
    return writeAudioFile (scratch ("recordings").getChildFile (recording.fileName), audio, recording.sampleRate,
                           bitsPerSample);
}

void importAndMapRecordings (ProjectStore& store)
{
    auto& pool = store.getSamplePool();

    for (const auto& recording : recordings)
    {
        const auto id = pool.importSampleFile (writeRecording (recording));
        // The sample has to be in the pool by now, since the mapping looks up its info there. The
        // key range is set afterwards, in place of what the automatic mapping chose.
        store.getZoneMap().autoMapSamples (
            { id }, [&] (const auto& which) { return pool.getSampleInfo (which); }, false);
        store.getZoneMap().setKeyRange (recording.rootNote, recording.rootNote, recording.rootNote + semitonesAboveRoot,
                                        id);
    }
}

/** Named like the instrument in the built bundle, so that its packs install there without a question. */
juce::File writeProject()
{
    const auto file = scratch ("project/Orvane.orvane");

    ProjectStore store;
    EXPECT_TRUE (store.saveProjectAs (file));
    importAndMapRecordings (store);
    EXPECT_TRUE (store.savePresetAs ("Tones", {}) && store.saveProject());

    // Deleted only after both saves, so that all later steps rest on what the project itself
    // keeps.
    scratch ("recordings").deleteRecursively();
    return file;
}

juce::File exportPackOf (const juce::File& projectFile)
{
    ProjectStore store;
    EXPECT_TRUE (store.loadProject (projectFile));
    // Captured before the pack session begins and applied within it: this carries the instrument
    // from the project into the pack.
    const auto instrumentPreset = store.capturePreset ("Tones");

    EXPECT_TRUE (store.preparePackMode() && store.createPackWork ("Road", scratch()) && store.enterPackSession());
    store.applyPreset (instrumentPreset, nullptr, true);
    EXPECT_TRUE (store.savePresetAs ("Road Tones", "Expansion") && store.exitPackSession (true));

    // Opened again from its file, so that the export works on what the session left there. The
    // export's target has no extension; the archive is expected beside it as Road.orvanepack.
    EXPECT_TRUE (store.openPackWork (scratch ("Road.orvanepackwork")));
    const auto result = ExpansionPackArchive::exportPack (store, { "Road Tones" }, "Road", scratch ("Road"), {});
    EXPECT_TRUE (result.success) << result.message;
    return scratch ("Road.orvanepack");
}

/** Named as the guide names them. The pitches are no octaves apart, so that a key which plays the wrong recording
    is heard, and so high or low that every key has a pitch to measure. The two of C3 are its velocity layers.
*/
constexpr Recording guideRecordings[] {
    { "Soft C2.wav", 48, 1100.0, 44100.0, 1 },
    { "Soft C3.aiff", 60, 500.0, 48000.0, 1 },
    { "Hard C3.wav", 60, 650.0, 96000.0, 2 },
    { JUCE_USE_FLAC ? "Soft C4.flac" : "Soft C4.aif", 72, 230.0, 44100.0, 1 },
};

/** Long enough to last a quarter of a second on the highest key. */
constexpr double guideRecordingSeconds = 6.0;
constexpr int softVelocity = 40, hardVelocity = 100, lowestHardVelocity = 64;

/** The guide's promise: a key plays the nearest root, the higher of two that are equally near. */
int nearestRoot (int key)
{
    // Key 53 is 5 from 48 and 7 from 60 and gets 48; key 54 is 6 from both and gets 60. The second
    // recording of C3 changes nothing, as its root is no higher than the best.
    auto best = guideRecordings[0].rootNote;

    for (const auto& recording : guideRecordings)
        if (const auto distance = std::abs (key - recording.rootNote), bestDistance = std::abs (key - best);
            distance < bestDistance || (distance == bestDistance && recording.rootNote > best))
            best = recording.rootNote;

    return best;
}

/** A root's layers share its velocities evenly, the first recording given the softest. */
const Recording& expectedRecording (int key, int velocity)
{
    // The first recording of the root is taken at any velocity, and a later one replaces it from
    // 64 up: key 60 gives 500 Hz at velocity 40 and 650 Hz at 100. This needs the soft layer to
    // stand first in the table. The result is never null, as nearestRoot returns a root from the
    // same table.
    const Recording* layer = nullptr;

    for (const auto& recording : guideRecordings)
        if (recording.rootNote == nearestRoot (key) && (layer == nullptr || velocity >= lowestHardVelocity))
            layer = &recording;

    return *layer;
}

juce::File runRecordingsTool()
{
    juce::StringArray arguments { getBuiltRecordingsTool().getFullPathName(),
                                  scratch ("Felt/Felt.orvane").getFullPathName(), scratch ("Felt").getFullPathName() };

    // The order of the files matters, since it decides which layer of C3 is the soft one.
    for (const auto& recording : guideRecordings)
        arguments.add (writeRecording (recording, guideRecordingSeconds).getFullPathName());

    juce::ChildProcess tool;
    EXPECT_TRUE (tool.start (arguments));
    // Read before the wait: a child that fills the pipe stops until somebody empties it.
    const auto output = tool.readAllProcessOutput();
    EXPECT_TRUE (tool.waitForProcessToFinish (120'000));
    EXPECT_EQ (tool.getExitCode(), 0u) << output;
    return scratch ("Felt.orvanepack");
}

/** Silences what still sounds, then strikes the key. */
Audio playAlone (Plugin& plugin, int key, int velocity)
{
    juce::MidiMessageSequence sequence;
    // Both events have time 0, and the sequence keeps equal times in the order they were added.
    // The other way round, the new note would be silenced too.
    sequence.addEvent (juce::MidiMessage::allSoundOff (1));
    sequence.addEvent (juce::MidiMessage::noteOn (1, key, (juce::uint8) velocity));
    return Host::render (*plugin, sequence, 0.25);
}

} // namespace

TEST (Authoring, TheGuideShowsItsProgramAsItIs)
{
    // The guide has to hold both files in full, to the last line break, so a change to either has
    // to be made in the guide as well.
    const auto guide = getSourceFile ("docs/making-an-instrument.md").loadFileAsString();

    for (const auto& [path, language] :
         { std::pair ("tools/recordings/Main.cpp", "cpp"), { "tools/recordings/CMakeLists.txt", "cmake" } })
        EXPECT_TRUE (
            guide.contains ("```" + juce::String (language) + "\n" + getSourceFile (path).loadFileAsString() + "```\n"))
            << path;
}

TEST (Authoring, TheGuidesProgramMakesAPackWhoseEveryKeySoundsAtItsPitch)
{
    const auto installed = ExpansionPackArchive::installPack (runRecordingsTool(), "Orvane", false);
    ASSERT_TRUE (installed.success) << installed.message;
    scratch().deleteRecursively();

    Plugin plugin;
    plugin.start ("Felt Piano");
    juce::StringArray wrong;

    for (int key = 0; key <= 127; ++key)
        for (const auto velocity : { softVelocity, hardVelocity })
        {
            const auto& recording = expectedRecording (key, velocity);
            // Key 0 is four octaves below its root, so 1100 Hz becomes 68.75 Hz; key 127 is 55
            // semitones above its own, so 230 Hz becomes about 5514 Hz.
            const auto expected = recording.hertz * std::exp2 ((key - recording.rootNote) / 12.0);
            const auto heard = measurePitch (secondHalf (playAlone (plugin, key, velocity)), plugin->getSampleRate());

            // Put as "not less than" so that a pitch that is not a number, which fails every
            // comparison, counts as wrong.
            if (! (std::abs (centsBetween (heard, expected)) < 3.0))
                wrong.add (juce::String (key) + " at " + juce::String (velocity) + ": " + juce::String (heard, 1)
                           + " Hz for " + juce::String (expected, 1));
        }

    EXPECT_EQ (wrong.joinIntoString ("; "), "");
}

TEST (Authoring, RecordingsBecomeAPackThatTheBuiltModulePlaysInTune)
{
    const auto archive = exportPackOf (writeProject());

#if ! JUCE_WINDOWS
    juce::ChildProcess unzip;
    ASSERT_TRUE (unzip.start (juce::StringArray ("unzip", "-t", archive.getFullPathName())));
    const auto report = unzip.readAllProcessOutput();
    EXPECT_TRUE (report.contains ("No errors detected")) << report;
#endif

    ASSERT_TRUE (ExpansionPackArchive::installPack (archive, "Orvane", false).success);
    scratch().deleteRecursively();

    for (const auto& recording : recordings)
    {
        // A new instance for each recording, because play() holds its key and the last note would
        // sound on into the next measurement.
        Plugin plugin;
        plugin.start ("Road Tones");

        const auto audio = secondHalf (plugin.play (recording.rootNote + semitonesAboveRoot));
        const auto expectedHertz = recording.hertz * std::exp2 (semitonesAboveRoot / 12.0);
        EXPECT_NEAR (centsBetween (measurePitch (audio, plugin->getSampleRate()), expectedHertz), 0.0, 2.0)
            << recording.fileName;
    }
}

} // namespace Orvane::Testing
