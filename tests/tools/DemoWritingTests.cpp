/*
 * Takes audio through the demo writer and back by way of real files in a scratch folder. The first
 * test reads a stereo recording into a zone, writes it as a sample and decodes that sample again.
 * The second sends unusable zones through Demo::replaceFolder and checks both the message and the
 * folder that stood there before.
 */
#include "demo/Instrument.h"
#include "model/files/SampleFileCodec.h"
#include "support/BundleFixture.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (DemoWriting, ARecordingKeepsItsRateAndChannels)
{
    constexpr double rate = 96000.0;
    constexpr int length = 9600;
    auto audio = sine (440.0, rate, length);
    // Halving the second channel makes the two differ, so swapped or mixed channels would show up
    // as wrong peaks below.
    audio.applyGain (1, 0, length, 0.5f);

    const auto zone = Demo::readRecording (writeAudioFile (scratch ("Wide A3.wav"), audio, rate), { .rootNote = 57 });
    const auto sample = Demo::writeSample (zone, scratch ("Samples"));

    Sample stored;
    std::unique_ptr<juce::AudioBuffer<float>> buffer;
    // The file is named after the sample's id, not its name. The assertion stops the test here
    // because the buffer is dereferenced below.
    ASSERT_TRUE (SampleFileCodec::readSampleFile (
        scratch ("Samples").getChildFile (sample.id.toString() + SampleFileCodec::fileExtension), stored, buffer));
    EXPECT_EQ (sample.name, "Wide A3");
    EXPECT_EQ (stored.sampleRate, rate);
    EXPECT_EQ (stored.numChannels, 2);
    EXPECT_EQ (stored.length, length);
    EXPECT_NEAR (buffer->getMagnitude (0, 0, length), 0.5f, 0.01f);
    EXPECT_NEAR (buffer->getMagnitude (1, 0, length), 0.25f, 0.01f);
}

TEST (DemoWriting, AFailureSaysWhyAndLeavesTheEarlierFolder)
{
    const auto resources = writeTextFile (scratch ("Resources/bundle.ocfg"), "earlier").getParentDirectory();
    const auto writeZone = [&] (Demo::Zone zone)
    {
        std::vector<Demo::Zone> zones;
        zones.push_back (std::move (zone));
        const Demo::Sound sound { "Broken", std::move (zones), {} };
        Demo::replaceFolder (resources, [&] (const juce::File& root) { Demo::writeSound (sound, root); });
    };

    // Each zone breaks one rule: no samples at all, one channel more than 64, or a rate of 0.
    const std::pair<Demo::Zone, const char*> cases[] {
        { { "Empty", Audio(), {} }, "The recording \"Empty\" holds no audio" },
        { { "Wide", Audio (65, 16), {} }, "The recording \"Wide\" has 65 channels, and a sample can have at most 64" },
        { { "Rateless", Audio (1, 16), {}, false, 0.0 }, "The recording \"Rateless\" has no sample rate" },
    };

    for (const auto& [zone, reason] : cases)
    {
        try
        {
            writeZone (zone);
            ADD_FAILURE() << reason;
        }
        catch (const std::runtime_error& failure)
        {
            EXPECT_STREQ (failure.what(), reason);
        }

        // A failed write must leave no half-written folder beside the old one, and the old file
        // must still be inside.
        EXPECT_EQ (listFolder (scratch()), "Resources");
        EXPECT_EQ (listFolder (resources), "bundle.ocfg");
    }

    EXPECT_THROW (Demo::readRecording (writeTextFile (scratch ("Not audio.wav"), "text"), {}), std::runtime_error);

    // The same helper succeeds with a sound zone, and bundle.ocfg is gone because the folder is
    // replaced, not merged.
    writeZone ({ "Whole", sine (440.0, 48000.0, 480), {} });
    EXPECT_EQ (listFolder (scratch()), "Not audio.wav, Resources");
    EXPECT_EQ (listFolder (resources), "Presets, Samples");
}

} // namespace Orvane::Testing
