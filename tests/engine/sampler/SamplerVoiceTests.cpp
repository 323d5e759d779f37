/*
 * Sends the same calls to SamplerVoice and to ReferenceVoice and expects the same audio and the
 * same active state from both. The fixture keeps one voice of each kind for a whole test, so later
 * notes start on top of whatever the earlier ones left behind. The tests cover loop points,
 * envelopes, live changes, glides and legato moves, and end with notes that have no audio.
 */
#include "engine/sampler/ReferenceVoice.h"
#include "engine/sampler/SamplerVoice.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

/** Plays the real voice and the reference alike, and compares them block by block. */
class SamplerVoiceAgainstReference : public testing::Test
{
protected:
    SamplerVoiceAgainstReference()
    {
        both ([] (auto& voice) { voice.setSampleRate (48000.0); });
    }

    /** Noise, so that reading a wrong frame shows, and another on each side. */
    PlayableSample makeSample (int length)
    {
        auto audio = noise (length);
        audio.reverse (1, 0, length);
        // Stored at 44.1 kHz while the voices run at 48 kHz, so rate conversion is part of each
        // comparison.
        return *pool.findPlayableSample (pool.addSample ("Noise", {}, std::move (audio), 44100.0));
    }

    static VoiceNote makeNote (int key, const PlayableSample& sample, const Mapping& zone)
    {
        return { key, 100, sample, zone, { .cents = 7.0f }, ! zone.oneShot };
    }

    static Mapping looped (int start, int end)
    {
        return { .volume = 0.9f, .pan = -0.3f, .oneShot = false, .loopStart = start, .loopEnd = end };
    }

    // The two voices have different types, so the action has to be a generic lambda. It runs once
    // for each.
    template <typename Action>
    void both (Action&& action)
    {
        action (real);
        action (reference);
    }

    /** Returns whether the voice still sounds. */
    bool expectSameFor (int numSamples)
    {
        // Starts from 0.25 instead of silence, so a voice that overwrites the output instead of
        // adding to it shows up.
        auto actual = constant (0.25, numSamples), expected = actual;

        for (int start = 0; start < numSamples;)
        {
            // Lengths from 0 to 699, so empty blocks occur as well and just take another turn of
            // the loop. The fixed seed repeats the same lengths in each run.
            const auto length = std::min (random.nextInt (700), numSamples - start);
            EXPECT_EQ (real.renderNextBlock (actual, start, length),
                       reference.renderNextBlock (expected, start, length));
            start += length;
        }

        EXPECT_LT (maxDifference (actual, expected), 1.0e-4);
        return real.isActive();
    }

    // Declared before the samples, whose initialisers already add to it.
    SamplePool pool;
    const PlayableSample sample = makeSample (9001), otherSample = makeSample (5003);
    SamplerVoice real;
    ReferenceVoice reference;
    juce::Random random { 1 };
};

TEST_F (SamplerVoiceAgainstReference, LoopsAndEnds)
{
    // On 9001 frames, 500 to 0 loops from 500 to the end, and -5 to 99999 is clamped to the whole
    // sample. From 40 to 42 is the shortest loop that counts. The last three shrink to a single
    // frame, so the whole sample loops instead. The second zone is a one-shot, which ignores its
    // loop points.
    const Mapping zones[] {
        {},
        { .pan = 0.6f, .loopStart = 100, .loopEnd = 200 },
        looped (0, 0),
        looped (1000, 3000),
        looped (500, 0),
        looped (-5, 99999),
        looped (40, 42),
        looped (40, 41),
        looped (3000, 1000),
        looped (99999, 0),
    };

    // The short samples push most loop points out of range, and with one frame there is no
    // neighbour to interpolate with.
    for (const auto& audio : { sample, makeSample (1), makeSample (3), makeSample (130) })
    {
        for (const auto& zone : zones)
        {
            for (const auto key : { 5, 60, 67, 127 })
            {
                SCOPED_TRACE (testing::Message()
                              << "key " << key << ", loop " << zone.loopStart << " to " << zone.loopEnd);
                both ([&] (auto& voice) { voice.startNote (makeNote (key, audio, zone)); });
                expectSameFor (12000);
            }
        }
    }
}

TEST_F (SamplerVoiceAgainstReference, Envelopes)
{
    // The rows hold times of 0, a sustain above 1 that is clamped, a sustain of 0 that must stay
    // active though silent, and an attack of 3 s. The longest hold, 30000 samples, is 0.625 s, so
    // the slow attack is released before it ends.
    const Adsr envelopes[] {
        {},
        { 0.0f, 0.0f, 1.2f, 0.0f },
        { 0.02f, 0.03f, 0.4f, 0.05f },
        { 0.001f, 0.01f, 0.0f, 0.1f },
        { 3.0f, 5.0f, 0.5f, 0.01f },
        { 0.001f, 5.0f, 0.2f, 0.1f },
    };

    for (const auto& adsr : envelopes)
    {
        // A hold of 0 releases the note before a single sample is rendered.
        for (const auto held : { 0, 100, 3000, 30000 })
        {
            SCOPED_TRACE (testing::Message()
                          << "attack " << adsr.attack << ", decay " << adsr.decay << ", held " << held);
            both ([&] (auto& voice) { voice.setEnvelope (adsr); });
            both ([&] (auto& voice) { voice.startNote (makeNote (62, sample, looped (0, 0))); });
            EXPECT_TRUE (expectSameFor (held));
            both ([] (auto& voice) { voice.stopNote (true); });
            // The longest release listed, 0.1 s, needs about 6.9 times its setting to fall from
            // full level to 0.001. That is some 33000 samples, so 40000 are enough.
            EXPECT_FALSE (expectSameFor (40000));
        }
    }
}

TEST_F (SamplerVoiceAgainstReference, ChangesUnderASoundingNote)
{
    both ([&] (auto& voice) { voice.startNoteWithGlide (59, makeNote (60, sample, looped (10, 8000)), 1.0f); });
    expectSameFor (1000);

    // The first bend lands about one semitone below the glide's current pitch and ends the glide.
    // The second would be a jump of four semitones, more than the three allowed, so the pitch
    // stays. The third is a little over one semitone away and is followed.
    for (const auto& tuning : { Tuning { 0.0f, 1.0f, -2.0f }, { 0.0f, 1.0f, 2.0f }, { 30.0f, 1.1f, 0.5f } })
    {
        both ([&] (auto& voice) { voice.setPitch (tuning); });
        expectSameFor (1000);
    }

    both ([] (auto& voice) { voice.setEnvelope ({ 0.01f, 0.01f, 0.3f, 0.5f }); });
    // Above 1, so it is clamped to full volume.
    both ([] (auto& voice) { voice.setZoneVolume (1.5f); });
    expectSameFor (1000);
    both ([] (auto& voice) { voice.startFadeIn (0.1f); });
    expectSameFor (1000);
    both ([] (auto& voice) { voice.stopNote (true); });
    // The fade lasts about 1536 samples, far less than the release of 0.5 s, so it is the fade
    // that ends the voice between the two checks below.
    both ([] (auto& voice) { voice.startFadeOut (0.032f); });
    EXPECT_TRUE (expectSameFor (1500));
    EXPECT_FALSE (expectSameFor (100));
}

TEST_F (SamplerVoiceAgainstReference, Glides)
{
    // The 12 ms glide is stretched to the minimum of 30 ms, while a time of 0 or an equal key
    // jumps straight to the pitch.
    const std::tuple<int, int, float> glides[] {
        { 48, 72, 0.2f }, { 90, 40, 0.012f }, { 60, 61, 0.0f }, { 60, 60, 0.1f }, { 0, 100, 0.3f },
    };

    for (const auto& zone : { Mapping {}, looped (0, 0), looped (300, 350) })
    {
        for (const auto& [from, to, time] : glides)
        {
            SCOPED_TRACE (testing::Message() << from << " to " << to << ", loop end " << zone.loopEnd);
            real.startNoteWithGlide (from, makeNote (to, sample, zone), time);
            reference.startNoteWithGlide (from, makeNote (to, sample, zone), time);
            // Longer than the slowest glide, which takes about 14400 samples, so the settled pitch
            // is compared too.
            expectSameFor (16000);
        }
    }
}

TEST_F (SamplerVoiceAgainstReference, LegatoMovesAndCrossfades)
{
    auto playsOnce = makeNote (70, otherSample, looped (0, 0));
    // Neither looped nor a one-shot, a mix that makeNote() does not give. Its legato start lies 38
    // % into the sample.
    playsOnce.loop = false;

    // Pairs on the same sample glide on from the current position, and the others cross-fade. The
    // sample of 100 frames is under the limit of 128, so a legato move to it starts at frame 0.
    const VoiceNote notes[] {
        makeNote (64, sample, looped (0, 0)),
        makeNote (55, sample, looped (8000, 8500)),
        makeNote (72, sample, {}),
        makeNote (67, otherSample, looped (0, 0)),
        makeNote (58, otherSample, looped (1000, 2000)),
        makeNote (65, otherSample, {}),
        makeNote (61, makeSample (100), looped (0, 0)),
        playsOnce,
    };

    both ([] (auto& voice) { voice.setEnvelope ({ 0.05f, 0.1f, 0.6f, 0.3f }); });
    both ([] (auto& voice) { voice.setGlideTime (0.08f); });

    for (const auto& first : notes)
    {
        for (const auto& second : notes)
        {
            SCOPED_TRACE (testing::Message() << first.key << " to " << second.key);
            both ([&] (auto& voice) { voice.startNoteWithCrossfade (60, first, 0.05f, 0.032f); });
            ASSERT_TRUE (expectSameFor (1200));
            // A negative time selects the 0.08 s set above, whereas the 0 used on the way back
            // jumps without a glide.
            both ([&] (auto& voice) { voice.legatoTo (second, -1.0f); });
            ASSERT_TRUE (expectSameFor (6000));
            both ([&] (auto& voice) { voice.legatoTo (first, 0.0f); });
            expectSameFor (1000);
        }
    }
}

TEST_F (SamplerVoiceAgainstReference, ANoteWithoutAudioChangesNothing)
{
    const Audio empty (1, 0);
    both ([&] (auto& voice) { voice.startNote (makeNote (60, sample, {})); });

    // Goes to the real voice alone, since the reference needs at least one frame. The first note
    // has no audio and the second has a buffer of zero frames; the note already sounding must go
    // on as if neither had come.
    real.startNote (makeNote (72, {}, {}));
    real.legatoTo (makeNote (72, { &empty, &empty }, {}), 0.1f);
    EXPECT_TRUE (expectSameFor (1000));
}

} // namespace
} // namespace Orvane::Testing
