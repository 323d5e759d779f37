/*
 * Plays short phrases on a sampler engine in its play modes and works out from the audio which
 * keys sound. A Keyboard turns a string of moves into key, pedal and render calls, and listen()
 * then measures the level at the pitch of each key from 55 to 79. Further tests check glide times,
 * clicks, voice stealing and the list of held keys. Moves without a "." between them reach the
 * engine with no audio rendered in between.
 */
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <span>

namespace Orvane::Testing
{
namespace
{

/** A looped sine in tune with the keys. Those from 72 up play a sample of their own. */
struct Keyboard : EngineRig
{
    explicit Keyboard (PlayMode mode, float glideTime = 0.0f)
    {
        // 12000 frames hold 110 whole cycles of 440 Hz at 48 kHz, and 220 of 880 Hz, so the loops
        // join without a step. Keys below 24 have no zone, which the phrases with "+10" rely on.
        addZone (sine (440.0, rate, 12000), { .rootNote = 69, .lowNote = 24, .highNote = 71, .oneShot = false });
        addZone (sine (880.0, rate, 12000), { .rootNote = 81, .lowNote = 72, .oneShot = false });
        engine.setPlayMode ((int) mode);
        // With the bypass on, the glide time set below would not count.
        engine.setPortamentoBypassed (false);
        engine.setGlideTime (glideTime);
    }

    /** "+60" presses a key and "-60" lets it go, "down" and "up" work the pedal, and "." lets 10 ms pass. */
    void play (const juce::String& moves)
    {
        for (const auto& move : juce::StringArray::fromTokens (moves, false))
        {
            if (move == ".")
                render (480);
            else if (move == "down" || move == "up")
                pedal (move == "down");
            else if (move.startsWith ("+"))
                press (move.substring (1).getIntValue());
            else
                release (-move.getIntValue());
        }
    }

    /** The keys whose pitch sounds at full level once glides and releases are over. */
    std::vector<int> listen()
    {
        // The first 16000 frames, a third of a second, give glides and releases time to end, and
        // the second half is long enough to tell neighbouring keys apart.
        const auto audio = secondHalf (render (32000));
        std::vector<int> keys;

        for (int key = 55; key < 80; ++key)
            if (std::abs (amplitudeAt (audio, noteToHertz (key), rate) - 0.5) < 0.01)
                keys.push_back (key);

        // Catches voices that the levels do not show, such as a silent one or one at a key outside
        // the range.
        EXPECT_EQ (engine.countActiveVoices(), (int) keys.size());
        return keys;
    }
};

struct Phrase
{
    const char* moves;
    std::vector<int> sounding;
};

void expectPhrases (PlayMode mode, std::span<const Phrase> phrases)
{
    for (const auto& phrase : phrases)
    {
        SCOPED_TRACE (testing::Message() << playModeNames[(size_t) mode] << ": " << phrase.moves);
        // A new keyboard for each phrase, so no held key or pedal carries over. Its 50 ms glide is
        // over well within the part that listen() skips.
        Keyboard keyboard (mode, 0.05f);
        keyboard.play (phrase.moves);
        EXPECT_EQ (keyboard.listen(), phrase.sounding);
    }
}

TEST (PlayModes, PolyGivesEveryKeyAVoice)
{
    // The pedal rows tell a lifted key from a held one. In "down +60 +64 . -60 . up", 60 sounds on
    // until the pedal rises, while 64 is still held and stays. A key pressed again under the pedal
    // counts as held, so the pedal no longer ends it, but its own release does.
    const Phrase phrases[] {
        { "+60 +64 +76", { 60, 64, 76 } },
        { "+60 +64 . -60", { 64 } },
        { "+60 . +60", { 60 } },
        { "+10 +60", { 60 } },
        { "down +60 +64 . -60 -64", { 60, 64 } },
        { "down +60 +64 . -60 . up", { 64 } },
        { "down +60 . -60 +60 . up", { 60 } },
        { "down +60 . -60 +60 . up -60", {} },
    };

    expectPhrases (PlayMode::poly, phrases);
}

TEST (PlayModes, TheMonoModesFollowTheNewestHeldKey)
{
    // Lifting the newest key goes back to the newest one still held: after "-64 -67" that is 60.
    // The pedal changes this. With 60 held, "down +64 . -64 up" stays on 64, neither ending it nor
    // going back to 60, whereas the pedal ends the note once no key is held.
    const Phrase phrases[] {
        { "+60 . +64", { 64 } },
        { "+60 . +64 . -60", { 64 } },
        { "+60 . +64 . +67 . -64 -67", { 60 } },
        { "+60 . +64 . -64 -60", {} },
        { "+60 +64 +60 . -60", { 64 } },
        { "+60 . +10 -60", { 60 } }, // a key without a zone is held all the same
        { "+60 . down +64 . -64 -60", { 64 } },
        { "+60 . down +64 . -64 up", { 64 } },
        { "+60 . down +64 . -64 -60 . up", {} },
        // Faster than the cross-fade between two samples
        { "+60 . +76 . +62 . +77", { 77 } },
        { "+60 . +76 . -60 -76", {} },
    };

    for (const auto mode : { PlayMode::mono, PlayMode::monoGlide, PlayMode::legato })
        expectPhrases (mode, phrases);
}

TEST (PlayModes, AChordFromPolyModeEndsWithItsKeys)
{
    Keyboard keyboard (PlayMode::poly);
    keyboard.play ("+60 +64 +67 .");
    // The three voices were started under other rules, yet the releases that arrive in legato mode
    // have to end them.
    keyboard.engine.setPlayMode ((int) PlayMode::legato);
    keyboard.play ("-60 -64 -67");
    EXPECT_TRUE (keyboard.listen().empty());
}

TEST (PlayModes, AKeyLiftedInAMonoModeDoesNotStickInPoly)
{
    for (const auto* ending : { "-64", "down -64 up" })
    {
        Keyboard keyboard (PlayMode::poly);
        keyboard.play ("+60 +64 .");
        keyboard.engine.setPlayMode ((int) PlayMode::mono);
        // Key 60 is lifted while mono follows the newest key, 64. Back in poly mode the lift must
        // still count, or 60 would sound on with no release left to come.
        keyboard.play ("-60");
        keyboard.engine.setPlayMode ((int) PlayMode::poly);
        keyboard.play (ending);
        EXPECT_TRUE (keyboard.listen().empty()) << ending;
    }
}

TEST (PlayModes, AGlideIsHalfwayAfterHalfItsTime)
{
    struct Case
    {
        PlayMode mode;
        float glideTime;
        bool isBypassed;
        double seconds, note;
    };

    // Without a glide time, legato takes 18 ms and 12 ms more for each semitone.
    const Case cases[] {
        { PlayMode::mono, 0.4f, false, 0.2, 70.0 },       { PlayMode::monoGlide, 0.4f, false, 0.2, 65.0 },
        { PlayMode::monoGlide, 0.0f, false, 0.02, 70.0 }, { PlayMode::monoGlide, 0.4f, true, 0.2, 70.0 },
        { PlayMode::legato, 0.4f, false, 0.2, 65.0 },     { PlayMode::legato, 0.4f, true, 0.069, 65.0 },
    };

    for (const auto& row : cases)
    {
        Keyboard keyboard (row.mode, row.glideTime);
        keyboard.engine.setPortamentoBypassed (row.isBypassed);
        keyboard.play ("+60 . +70");
        // Stops 240 frames early so that the 480 measured next are centred on the moment in
        // question.
        keyboard.render ((int) (row.seconds * keyboard.rate) - 240);

        const auto pitch = measurePitch (keyboard.render (480), keyboard.rate);
        EXPECT_NEAR (centsBetween (pitch, noteToHertz (row.note)), 0.0, 20.0) << (int) row.mode << ' ' << row.seconds;
    }
}

TEST (PlayModes, LegatoMovesWithoutAClickOrAGap)
{
    // The same key again, another key on the same sample, and a key on the other sample, which
    // needs a cross-fade.
    for (const auto* move : { "+60", "+67", "+76" })
    {
        Keyboard keyboard (PlayMode::legato);
        keyboard.play ("+60 . . .");
        keyboard.play (move);
        // Key 76 is about 659 Hz, whose steepest step is 0.5 * 2 * pi * 659 / 48000, about 0.043.
        // Comparing the audio with itself one frame later yields the largest step.
        const auto audio = keyboard.render (4800);

        // The steepest step of a sine of amplitude 0.5 at key 76, and a little for the fades.
        EXPECT_LT (maxDifference (slice (audio, 0, 4799), slice (audio, 1, 4799)), 0.045) << move;
        // A cycle of key 60 takes about 184 frames, so 200 frames should contain a full peak
        // unless the sound drops out.
        EXPECT_GT (peak (slice (audio, 0, 200)), 0.4) << move;
    }
}

TEST (PlayModes, TheVoiceThatHasPlayedLongestIsStolen)
{
    Keyboard keyboard (PlayMode::poly);
    keyboard.engine.setNumVoices (3);

    keyboard.play ("+60 +62 +64 . +65");
    EXPECT_EQ (keyboard.listen(), (std::vector { 62, 64, 65 }));

    // Voices 62 and 64 are now the oldest and go in that order, while 65 stays.
    keyboard.play ("+67 +69");
    EXPECT_EQ (keyboard.listen(), (std::vector { 65, 67, 69 }));
}

TEST (HeldKeys, SurviveNoteOnsThatNeverEnd)
{
    HeldKeys keys;
    keys.press (40);

    // Far more presses than are remembered: after 255 releases the key is gone, not after 1000.
    // The older key 40 must not be pushed out by them.
    for (int i = 0; i < 1000; ++i)
        keys.press (60);

    for (int i = 0; i < 254; ++i)
        keys.release (60);

    EXPECT_EQ (keys.getNewest(), 60);
    keys.release (60);
    EXPECT_EQ (keys.getNewest(), 40);
}

} // namespace
} // namespace Orvane::Testing
