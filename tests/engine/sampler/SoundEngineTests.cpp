#include "model/records/ParameterIds.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

const Mapping looped { .oneShot = false };

/** The last sample of each side, once a note on a constant sample has faded in. */
void expectLevels (EngineRig& rig, float left, float right)
{
    const auto audio = rig.render (1024);
    EXPECT_NEAR (audio.getSample (0, 1023), left, 1.0e-6);
    EXPECT_NEAR (audio.getSample (1, 1023), right, 1.0e-6);
}

TEST (SoundEngine, PlaysInTuneWithinACent)
{
    struct Case
    {
        double hostRate;
        int key;
        float zoneCents, tune;
        int wheel;
        float divisor;
        double semitones;
    };

    const Case cases[] {
        { 44100.0, 60, 0.0f, 0.0f, 8192, 1.0f, 0.0 },      { 48000.0, 31, 0.0f, 0.0f, 8192, 1.0f, -29.0 },
        { 96000.0, 91, 25.0f, -60.0f, 8192, 1.0f, 30.65 }, { 8000.0, 60, 0.0f, 0.0f, 0, 1.0f, -2.0 },
        { 192000.0, 67, 0.0f, 0.0f, 12288, 2.0f, -4.0 },
    };

    for (const auto& row : cases)
    {
        EngineRig rig (row.hostRate);
        rig.addZone (sine (441.0, 44100.0, 1000), { .tuneCents = row.zoneCents, .oneShot = false }, 44100.0);
        rig.engine.setTuneProvider ([&] { return row.tune; });
        rig.engine.setPlaybackRateDivisor (row.divisor);
        rig.press (row.key);
        rig.send (juce::MidiMessage::pitchWheel (1, row.wheel));

        const auto pitch = measurePitch (secondHalf (rig.render ((int) rig.rate)), rig.rate);
        EXPECT_NEAR (centsBetween (pitch, 441.0), row.semitones * 100.0, 1.0) << row.hostRate;
    }
}

TEST (SoundEngine, ScalesByVelocityZoneVolumeAndOutput)
{
    EngineRig rig;
    const auto id = rig.addZone (constant (0.8, 100), looped);
    rig.press (60, 127);
    expectLevels (rig, 0.8f, 0.8f);

    EXPECT_FALSE (rig.engine.setZoneVolume (61, 0.0f));
    EXPECT_TRUE (rig.engine.setZoneVolume (60, 0.5f));
    expectLevels (rig, 0.4f, 0.4f);

    EXPECT_FALSE (rig.engine.setZoneVolumeForSample (60, juce::Uuid(), 0.0f));
    EXPECT_TRUE (rig.engine.setZoneVolumeForSample (60, id, 3.0f));
    rig.engine.setOutputBypassed (false);
    rig.engine.setOutputLevel (0.5f);
    rig.engine.setPan (0.75f);
    expectLevels (rig, 0.1f, 0.4f);

    rig.press (60, 64);
    EXPECT_NEAR (rig.render (1024, 1).getSample (0, 1023), 0.4 * 64 / 127, 1.0e-6) << "mono output is not panned";

    rig.press (60, 0);
    expectLevels (rig, 0.0f, 0.0f);
}

TEST (SoundEngine, MetersRiseFastAndFallSlowly)
{
    EngineRig rig;
    auto audio = constant (0.8, 64);
    audio.applyGain (0, 0, 64, 0.5f);

    rig.engine.processEffectsOnly (audio);
    EXPECT_FLOAT_EQ (rig.engine.getOutputLevel (1), 0.2f);
    EXPECT_FLOAT_EQ (rig.engine.getOutputLevel (2), 0.4f);

    rig.render (rig.blockSize);
    EXPECT_FLOAT_EQ (rig.engine.getOutputLevel (0), 0.36f);

    rig.render (60 * rig.blockSize);
    EXPECT_EQ (rig.engine.getOutputLevel (0), 0.0f);
}

TEST (SoundEngine, AOneShotShorterThanABlockSoundsOnItsOwnBus)
{
    for (const auto isVocal : { false, true })
    {
        EngineRig rig (48000.0, 2048);
        rig.pool.setSampleVocal (rig.addZone (constant (0.5, 700)), isVocal);
        rig.engine.setAutotuneBypassed (false);
        rig.press (60);

        // Either bus is as late as the autotune.
        const auto audio = rig.render (2048);
        const auto end = 700 + rig.engine.getLatencySamples();
        EXPECT_NEAR (audio.getSample (0, end - 1), 0.5, 1.0e-6);
        EXPECT_EQ (audio.getSample (0, end), 0.0f);
        EXPECT_EQ (rig.engine.countActiveVoices(), 0);
    }
}

/** Key 60 holds a constant, through the delay and the reverb, in blocks of 1024. */
void holdAConstantThroughTheEffects (EngineRig& rig, const std::vector<juce::MidiMessage>& prelude)
{
    rig.addZone (constant (0.5, 4800), looped);
    rig.engine.setSectionBypassed (EffectSectionTable::Section::delay, false);
    rig.engine.setSectionBypassed (EffectSectionTable::Section::reverb, false);
    rig.engine.effects.setDelayMix (0.5f);
    rig.engine.effects.setDelayTime (0.01f);
    rig.engine.effects.setReverbMix (0.3f);
    rig.press (60);
    rig.render (8192);

    for (const auto& message : prelude)
        rig.send (message);
}

TEST (SoundEngine, EveryEventTakesEffectWhereItStandsInTheBlock)
{
    constexpr int blockSize = 1024;
    const auto pedal = [] (int value) { return juce::MidiMessage::controllerEvent (1, 64, value); };
    const struct
    {
        const char* name;
        std::vector<juce::MidiMessage> prelude; // at the start of the block
        juce::MidiMessage event;
        bool silences;
    } cases[] {
        { "note-off", {}, juce::MidiMessage::noteOff (1, 60), false },
        { "velocity 0", {}, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 0), false },
        { "pedal up", { pedal (127), juce::MidiMessage::noteOff (1, 60) }, pedal (0), false },
        { "all notes off", {}, juce::MidiMessage::allNotesOff (1), true },
        { "all sound off", {}, juce::MidiMessage::allSoundOff (3), true },
    };

    for (const auto& row : cases)
    {
        for (const auto position : { 1, 300, blockSize - 1 })
        {
            EngineRig rig (48000.0, blockSize), untouched (48000.0, blockSize);
            holdAConstantThroughTheEffects (rig, row.prelude);
            holdAConstantThroughTheEffects (untouched, row.prelude);
            rig.send (row.event, position);

            const auto audio = rig.render (blockSize), expected = untouched.render (blockSize);
            const auto where = juce::String (row.name) + " at " + juce::String (position);
            EXPECT_EQ (maxDifference (slice (audio, 0, position), slice (expected, 0, position)), 0.0) << where;
            EXPECT_NE (audio.getSample (0, position), expected.getSample (0, position)) << where;

            // The delay and the reverb are emptied there, not before.
            if (row.silences)
            {
                EXPECT_EQ (peak (slice (audio, position, blockSize - position)), 0.0) << where;
            }
        }
    }
}

/** Short and long notes on 64 voices, which run out: every kind of event, anywhere in the stream. */
std::vector<std::pair<juce::MidiMessage, int>> improviseAStream (int numSamples)
{
    juce::Random random (7);
    std::vector<std::pair<juce::MidiMessage, int>> events;

    for (int i = 0; i < 400; ++i)
    {
        const auto key = 20 + random.nextInt (100);
        const auto message = i % 40 == 39 ? juce::MidiMessage::controllerEvent (1, 64, random.nextBool() ? 127 : 0)
                           : i % 10 == 8  ? juce::MidiMessage::pitchWheel (1, random.nextInt (16384))
                           : i % 7 == 6   ? juce::MidiMessage::noteOff (1, key)
                                        : juce::MidiMessage::noteOn (1, key, (juce::uint8) (1 + random.nextInt (127)));
        events.emplace_back (message, random.nextInt (numSamples));
    }

    std::stable_sort (events.begin(), events.end(), [] (auto& a, auto& b) { return a.second < b.second; });
    return events;
}

void playAcrossThePool (EngineRig& rig)
{
    rig.addZone (noise (700, 0.1), { .highNote = 59 });
    rig.addZone (noise (3000, 0.1), { .lowNote = 60, .oneShot = false, .loopStart = 100 });
    rig.engine.setAdsrBypassed (false);
    rig.engine.setAdsr (0.002f, 0.05f, 0.6f, 0.01f);
}

TEST (SoundEngine, EventsInsideABlockSoundAsIfEachBeganABlockOfItsOwn)
{
    constexpr int numSamples = 48000;
    const auto events = improviseAStream (numSamples);

    EngineRig inBlocks (48000.0, 4096);
    playAcrossThePool (inBlocks);
    juce::MidiBuffer midi;
    auto next = events.begin();

    const auto audio = processInBlocks (
        constant (0.5, numSamples), 4096,
        [&, start = 0] (Audio& block) mutable
        {
            for (midi.clear(); next != events.end() && next->second < start + block.getNumSamples(); ++next)
                midi.addEvent (next->first, next->second - start);

            inBlocks.engine.processBlock (block, midi);
            start += block.getNumSamples();
        });

    // The same stream, cut where the events stand.
    EngineRig cut (48000.0, 4096);
    playAcrossThePool (cut);
    auto expected = constant (0.5, numSamples);
    auto mostVoices = 0;
    next = events.begin();

    for (int start = 0, end = 0; start < numSamples; start = end)
    {
        for (midi.clear(); next != events.end() && next->second == start; ++next)
            midi.addEvent (next->first, 0);

        end = next == events.end() ? numSamples : next->second;
        Audio piece (expected.getArrayOfWritePointers(), 2, start, end - start);
        cut.engine.processBlock (piece, midi);
        mostVoices = std::max (mostVoices, cut.engine.countActiveVoices());
    }

    EXPECT_EQ (mostVoices, 64);
    EXPECT_GT (rms (audio), 0.01);
    EXPECT_LT (maxDifference (audio, expected), 1.0e-5);
}

TEST (SoundEngine, BendsWhereTheWheelMoves)
{
    constexpr int position = 300;
    EngineRig rig (48000.0, 1024);
    rig.addZone (generate (48000, 1, [] (int i) { return i / 48000.0; }), looped);
    rig.press (60);
    rig.render (1024);

    // A ramp rises by the playback ratio in every sample.
    rig.send (juce::MidiMessage::pitchWheel (1, 16383), position);
    const auto audio = rig.render (1024);
    const auto slopeAt = [&] (int i) { return (double) audio.getSample (0, i + 1) - audio.getSample (0, i); };
    const auto bent = std::exp2 (2.0 * 8191.0 / 8192.0 / 12.0);

    EXPECT_NEAR (slopeAt (position - 2) / slopeAt (100), 1.0, 1.0e-3);
    EXPECT_NEAR (slopeAt (position + 1) / slopeAt (100), bent, 1.0e-3);
    EXPECT_NEAR (slopeAt (900) / slopeAt (100), bent, 1.0e-3);
}

/** Notes on either bus, through the filters and the EQs. */
Audio renderThroughToneSections (bool withMain, bool withVocal, int preparedSize, int blockSize)
{
    EngineRig rig (48000.0, preparedSize);
    rig.addZone (noise (3000, 0.2), { .highNote = 59, .pan = 0.4f });
    rig.addZone (noise (500, 0.2), { .lowNote = 60, .highNote = 71, .oneShot = false, .loopStart = 20 });
    rig.pool.setSampleVocal (rig.addZone (sine (200.0, 48000.0, 960), { .lowNote = 72, .oneShot = false }), true);
    rig.useToneSections();
    rig.engine.setAdsrBypassed (false);
    rig.engine.setAdsr (0.01f, 0.02f, 0.5f, 0.1f);

    for (const auto key : { 55, 67, 73 })
        if (key < 72 ? withMain : withVocal)
            rig.press (key);

    Audio nothing (2, 0);
    rig.process (nothing);
    rig.blockSize = blockSize;
    return rig.render (12000);
}

TEST (SoundEngine, TheBusesDoNotDisturbEachOther)
{
    auto sum = renderThroughToneSections (true, false, 256, 256);
    const auto vocal = renderThroughToneSections (false, true, 256, 256);

    for (const auto channel : { 0, 1 })
        sum.addFrom (channel, 0, vocal, channel, 0, vocal.getNumSamples());

    EXPECT_LT (maxDifference (renderThroughToneSections (true, true, 256, 256), sum), 1.0e-5);
}

TEST (SoundEngine, SoundsTheSameAtEveryBlockSize)
{
    const auto expected = renderThroughToneSections (true, true, 256, 256);
    EXPECT_GT (rms (expected), 0.1);

    for (const auto& [prepared, size] : { std::pair { 1, 1 }, { 64, 64 }, { 480, 480 }, { 4096, 4096 }, { 64, 5000 } })
        EXPECT_LT (maxDifference (renderThroughToneSections (true, true, prepared, size), expected), 1.0e-5) << size;
}

TEST (SoundEngine, TheVocalBusRingsOutLikeTheMainBus)
{
    const auto playTwice = [] (bool isVocal, int blockSize)
    {
        EngineRig rig (48000.0, blockSize);
        rig.pool.setSampleVocal (rig.addZone (noise (700, 0.2)), isVocal);
        rig.useToneSections();
        rig.press (60);
        rig.render (4096);
        rig.press (60);
        return rig.render (4096);
    };

    for (const auto blockSize : { 1, 64, 480, 4096 })
        EXPECT_LT (maxDifference (playTwice (true, blockSize), playTwice (false, 256)), 1.0e-5) << blockSize;
}

TEST (SoundEngine, AllNotesOffCutsVoicesAndTails)
{
    for (const auto& message : { juce::MidiMessage::allNotesOff (3), juce::MidiMessage::allSoundOff (3) })
    {
        EngineRig rig;
        rig.addZone (noise (1000), looped);
        rig.useEverySection();
        rig.engine.setFilterBypassed (true);
        rig.setVisualEqGain (0.0f);
        rig.pedal (true);
        rig.press (60);
        EXPECT_GT (peak (rig.render (4800)), 0.1);

        rig.send (message);
        EXPECT_EQ (peak (rig.render (48000)), 0.0);

        rig.press (62);
        rig.release (62);
        rig.render (4800);
        EXPECT_EQ (rig.engine.countActiveVoices(), 0) << "the pedal is up again";
    }
}

TEST (SoundEngine, TheAutotuneTakesVocalSamplesOnly)
{
    EngineRig rig;
    const auto sung = noteToHertz (62.7);
    const auto id = rig.addZone (sine (sung, rig.rate, 200000));
    const auto listen = [&] { return secondHalf (rig.render (48000)); };

    rig.engine.setAutotuneBypassed (false);
    rig.engine.updateAutotuneParametersFromTree ({ "Parameters", { { ParamId::autotuneScale, 1 } } });
    rig.press (60);
    EXPECT_NEAR (amplitudeAt (listen(), sung, rig.rate), 0.5, 0.01);

    rig.pool.setSampleVocal (id, true);
    EXPECT_NEAR (centsBetween (measurePitch (listen(), rig.rate), noteToHertz (63)), 0.0, 15.0) << "E flat, in C minor";

    rig.engine.updateAutotuneParametersFromTree ({ "Parameters", { { ParamId::autotuneMode, 4 } } });
    const auto harmony = listen();
    EXPECT_NEAR (amplitudeAt (harmony, sung, rig.rate), 0.5, 0.05);
    EXPECT_GT (rms (harmony), 0.42) << "a second voice has joined";
}

TEST (SoundEngine, EachBypassFlagSwitchesItsOwnSection)
{
    namespace Table = EffectSectionTable;

    // Sections that have nothing to do are idle, so only the section under test can make a difference.
    const std::function<void (SoundEngine&)> setUps[Table::numSections] {
        [] (auto& engine) { engine.setAdsr (0.5f, 1.0f, 1.0f, 0.1f); },
        [] (auto& engine) { engine.setOutputLevel (0.5f); },
        [] (auto& engine) { engine.effects.setReverbMix (0.5f); },
        [] (auto& engine) { engine.effects.setDelayMix (0.5f); },
        [] (auto& engine) { engine.effects.setChorusMix (0.5f); },
        [] (auto& engine) { engine.effects.setPhaserMix (0.5f); },
        [] (auto& engine) { engine.effects.setFlangerMix (0.5f); },
        [] (auto& engine) { engine.effects.setSaturation (0.5f); },
        [] (auto& engine) { engine.filter.setLowPassFrequency (200.0f); },
        [] (auto& engine) { engine.eq3.setMidGain (6.0f); },
        [] (auto& engine) { engine.vocalCompressor.setMix (1.0f); },
        [] (auto& engine) { engine.setAutotuneControls ({}); },
        [] (auto& engine) { engine.width.setWidth (0.0f); },
        [] (auto& engine) { engine.setGlideTime (0.5f); },
    };

    const auto render = [&] (unsigned section, bool isRunning)
    {
        juce::ValueTree parameters ("Parameters");

        for (unsigned other = 0; other < Table::numSections; ++other)
            parameters.setProperty (Table::getBypassKey (other), other != section || ! isRunning, nullptr);

        EngineRig rig;
        rig.pool.setSampleVocal (rig.addZone (sine (500.0, rig.rate, 4000), { .pan = 0.5f }), true);
        rig.engine.setPlayMode ((int) PlayMode::monoGlide);
        setUps[section](rig.engine);
        Table::applyBypassToEngine (rig.engine, parameters);
        rig.press (55);
        rig.press (60);
        return rig.render (2048);
    };

    for (unsigned section = 0; section < Table::numSections; ++section)
    {
        EXPECT_EQ (maxDifference (render (section, false), render (Table::adsr, false)), 0.0)
            << Table::getSectionName (section);
        EXPECT_GT (maxDifference (render (section, false), render (section, true)), 0.02)
            << Table::getSectionName (section);
    }
}

} // namespace
} // namespace Orvane::Testing
