/*
 * Drives the whole sound engine with random notes and settings to check what must hold whatever it
 * is given: a block does not allocate or free, its audio stays finite, and an unprepared engine is
 * silent. improvise() queues the MIDI and the rig then processes a block. The first test checks
 * the allocation counter itself, as a count of 0 later on means nothing if the counter sees
 * nothing.
 */
#include "model/records/ParameterIds.h"
#include "support/CountingAllocator.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

TEST (CountingAllocator, SeesNewAndMalloc)
{
    if (! canCountAllocations())
        GTEST_SKIP();

    Audio audio;
    juce::String text;
    EXPECT_EQ (countAllocations ([&] { audio.setSize (2, 100); }), 1);
    EXPECT_EQ (countAllocations ([&] { text.preallocateBytes (100); }), 1);
    // Clearing the text gives its memory back, so a count of 1 shows that frees are counted too.
    EXPECT_EQ (countAllocations ([&] { text.clear(); }), 1);
}

/** Enough notes to run out of voices, and now and then one of everything else, anywhere in a block of this length
    or just beyond it.
*/
void improvise (EngineRig& rig, juce::Random& random, int numSamples)
{
    // Positions run from 0 to numSamples + 1, two of them past the block. The + 2 also keeps the
    // range above zero when the block is empty.
    const auto anywhere = [&] { return random.nextInt (numSamples + 2); };

    for (int i = 0; i < 6; ++i)
        rig.send (juce::MidiMessage::noteOn (1, random.nextInt (128), (juce::uint8) 127), anywhere());

    // One release against six presses in a block, so the voices soon run out.
    rig.send (juce::MidiMessage::noteOff (1, random.nextInt (128)), anywhere());
    // Controller 64 is the sustain pedal, and values from 64 up mean down. 63 and 64 are the two
    // sides of that limit.
    rig.send (juce::MidiMessage::controllerEvent (1, 64, random.nextBool() ? 64 : 63), anywhere());
    rig.send (juce::MidiMessage::pitchWheel (1, random.nextInt (16384)), anywhere());
    rig.send (juce::MidiMessage::createSysExMessage ("a message too long to be held in place", 38), anywhere());

    if (random.nextInt (40) == 0)
        rig.send (juce::MidiMessage::allNotesOff (1), anywhere());
}

TEST (SoundEngine, ABlockNeitherAllocatesNorFrees)
{
    if (! canCountAllocations())
        GTEST_SKIP();

    EngineRig rig;
    rig.addZone (noise (300), { .highNote = 19 });
    rig.addZone (noise (3000), { .lowNote = 20, .highNote = 99, .oneShot = false });
    rig.pool.setSampleVocal (
        rig.addZone (sine (50.0, rig.rate, 960), { .rootNote = 90, .lowNote = 100, .oneShot = false }), true);
    rig.useEverySection();

    juce::Random random (1);
    auto mostVoices = 0;

    for (int block = 0; block < 400; ++block)
    {
        // The buffer is made outside the counted part. Every seventh block is mono, every fiftieth
        // has 3000 samples, and the rest have 0 to 256, so empty blocks occur as well.
        Audio buffer (block % 7 == 0 ? 1 : 2, block % 50 == 0 ? 3000 : random.nextInt (257));
        improvise (rig, random, buffer.getNumSamples());

        // Settings change inside the counted part, so they must not allocate either. Dividing by
        // 100 gives modes 0 to 3 for 100 blocks each, and autotune switches every 50, so each play
        // mode meets both settings.
        const auto pushAndProcess = [&]
        {
            rig.engine.setPlayMode (block / 100);
            rig.engine.setAdsr (0.01f, random.nextFloat(), 0.5f, 0.01f);
            rig.engine.setAutotuneControls ({ .mode = block / 50 % 2 });
            rig.engine.eq3.setMidGain (random.nextFloat() * 12.0f);
            rig.engine.filter.setLowPassFrequency (500.0f + (float) block);
            rig.setVisualEqGain (random.nextFloat() * 6.0f);
            rig.process (buffer);
        };

        ASSERT_EQ (countAllocations (pushAndProcess), 0) << "block " << block;
        mostVoices = std::max (mostVoices, rig.engine.countActiveVoices());
    }

    // Shows that the voices did run out, so the blocks counted above include some with the engine
    // full.
    EXPECT_EQ (mostVoices, 64);
}

TEST (SoundEngine, AbsurdValuesGiveFiniteAudio)
{
    using Floats = std::numeric_limits<float>;

    for (const auto value : { Floats::quiet_NaN(), Floats::infinity(), -Floats::infinity(), 1.0e30f, -1.0e30f })
    {
        // NaN is not greater than 0, so it takes the minimum along with the negative values, and
        // no float is converted to int.
        const auto hugeInt = value > 0.0f ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        // The product comes close to the limits of 64 bits but stays inside them for both values.
        const auto hugeFrame = (juce::int64) hugeInt * 0xffffffff;
        const Mapping farOff { .rootNote = hugeInt, .lowNote = 100, .oneShot = false, .loopEnd = hugeFrame };

        EngineRig rig;
        rig.addZone (noise (300), { .highNote = 39, .tuneCents = value });
        rig.addZone (noise (300), { .lowNote = 40, .highNote = 79, .volume = value, .pan = value, .oneShot = false });
        rig.addZone (noise (300), { .lowNote = 80, .highNote = 99, .oneShot = false, .loopStart = hugeFrame }, 1.0e300);
        rig.pool.setSampleVocal (rig.addZone (noise (300), farOff), true);
        rig.useEverySection();
        rig.engine.effects.setSaturation (0.0f);
        rig.engine.effects.setLimiterThreshold (-30.0f);
        juce::Random random (1);

        for (int block = 0; block < 80; ++block)
        {
            // Each mode lasts ten blocks and comes round twice, once before the settings change at
            // block 40 and once after.
            rig.engine.setPlayMode (block / 10 % 4);

            // Until here the zones alone are absurd. The remaining blocks then run on voices and
            // effects that were already busy when the settings went bad.
            if (block == 40)
            {
                rig.engine.setTune (value);
                rig.engine.setPlaybackRateDivisor (value);
                rig.engine.setAdsr (value, value, value, value);
                rig.engine.setGlideTime (value);
                rig.engine.setPan (value);
                rig.engine.setOutputLevel (value);
                // Key 60 belongs to the zone from 40 to 79.
                rig.engine.setZoneVolume (60, value);
                rig.engine.updateAutotuneParametersFromTree ({ "Parameters",
                                                               { { ParamId::autotuneKey, value },
                                                                 { ParamId::autotuneAmount, value },
                                                                 { ParamId::autotuneSpeed, value } } });
            }

            improvise (rig, random, rig.blockSize);
            ASSERT_TRUE (std::isfinite (peak (rig.render (256)))) << value << " in block " << block;
        }
    }
}

TEST (SoundEngine, IsSilentUntilPrepared)
{
    EngineRig rig;
    rig.addZone (noise (300));
    rig.press (60);

    // Shares the rig's samples and zones but is not prepared itself. It gets the note that press()
    // queued in the rig.
    SoundEngine unprepared (rig.pool, rig.zones);
    // Starts as noise, so a peak of 0 means the engine cleared the block instead of leaving it
    // alone.
    auto audio = noise (256);
    unprepared.processBlock (audio, rig.midi);
    unprepared.reset();
    EXPECT_EQ (peak (audio), 0.0);
}

} // namespace
} // namespace Orvane::Testing
