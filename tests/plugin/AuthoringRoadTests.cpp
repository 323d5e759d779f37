#include "packs/ExpansionPackExport.h"
#include "plugin/PluginFixture.h"
#include "support/BundleFixture.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

struct Recording
{
    const char* fileName;
    int rootNote;
    double hertz, sampleRate;
};

/** The pitches are no octaves apart, so that a key which plays the wrong sample is heard. */
constexpr Recording recordings[] {
    { "Tone C2.wav", 48, 200.0, 44100.0 },
    { "Tone C3.aiff", 60, 300.0, 48000.0 },
    { JUCE_USE_FLAC ? "Tone C4.flac" : "Tone C4.aif", 72, 700.0, 96000.0 },
};

constexpr int semitonesAboveRoot = 2;

juce::File writeRecording (const Recording& recording)
{
    constexpr int bitsPerSample = 16;
    const auto audio = sine (recording.hertz, recording.sampleRate, (int) recording.sampleRate);
    return writeAudioFile (scratch ("recordings").getChildFile (recording.fileName), audio, recording.sampleRate,
                           bitsPerSample);
}

void importAndMapRecordings (ProjectStore& store)
{
    auto& pool = store.getSamplePool();

    for (const auto& recording : recordings)
    {
        const auto id = pool.importSampleFile (writeRecording (recording));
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

    scratch ("recordings").deleteRecursively();
    return file;
}

juce::File exportPackOf (const juce::File& projectFile)
{
    ProjectStore store;
    EXPECT_TRUE (store.loadProject (projectFile));
    const auto instrumentPreset = store.capturePreset ("Tones");

    EXPECT_TRUE (store.preparePackMode() && store.createPackWork ("Road", scratch()) && store.enterPackSession());
    store.applyPreset (instrumentPreset, nullptr, true);
    EXPECT_TRUE (store.savePresetAs ("Road Tones", "Expansion") && store.exitPackSession (true));

    EXPECT_TRUE (store.openPackWork (scratch ("Road.orvanepackwork")));
    const auto result = ExpansionPackArchive::exportPack (store, { "Road Tones" }, "Road", scratch ("Road"), {});
    EXPECT_TRUE (result.success) << result.message;
    return scratch ("Road.orvanepack");
}

} // namespace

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
        Plugin plugin;
        plugin.start ("Road Tones");

        const auto audio = secondHalf (plugin.play (recording.rootNote + semitonesAboveRoot));
        const auto expectedHertz = recording.hertz * std::exp2 (semitonesAboveRoot / 12.0);
        EXPECT_NEAR (centsBetween (measurePitch (audio, plugin->getSampleRate()), expectedHertz), 0.0, 2.0)
            << recording.fileName;
    }
}

} // namespace Orvane::Testing
