#include "support/ProcessorFixture.h"

#include <set>

namespace Orvane::Testing
{
namespace
{

constexpr auto quarterTurn = juce::MathConstants<double>::halfPi;

/** A MIDI message and the sample of the stream that it stands at. */
using TimedEvent = std::pair<juce::MidiMessage, int>;

/** Plays the events where they stand, through blocks of a size. */
Audio renderInBlocks (Instance& instance, const std::vector<TimedEvent>& events, int numSamples, int blockSize)
{
    juce::MidiBuffer midi;
    auto start = 0;

    return processInBlocks (constant (1.0, numSamples), blockSize,
                            [&] (Audio& block)
                            {
                                for (const auto& [message, at] : events)
                                    if (at >= start && at < start + block.getNumSamples())
                                        midi.addEvent (message, at - start);

                                instance->processBlock (block, midi);
                                midi.clear();
                                start += block.getNumSamples();
                            });
}

/** The index of the first sample that is not zero, or -1. */
int findFirstSound (const Audio& audio)
{
    for (int i = 0; i < audio.getNumSamples(); ++i)
        if (std::abs (audio.getSample (0, i)) > 0.0f || std::abs (audio.getSample (1, i)) > 0.0f)
            return i;

    return -1;
}

/** Where a note sounds first: its attack rises from silence, so that its first sample is 0 and its second is not.
    -1 for silence.
*/
int findStart (const Audio& audio)
{
    const auto first = findFirstSound (audio);
    return first < 0 ? -1 : first - 1;
}

/** Steps between neighbouring samples: a jump in a constant tone is a click. */
double largestStep (const Audio& audio)
{
    auto largest = 0.0;

    for (int i = 1; i < audio.getNumSamples(); ++i)
        largest = std::max (largest, (double) std::abs (audio.getSample (0, i) - audio.getSample (0, i - 1)));

    return largest;
}

/** Constant tones, whose starts and ends show to the sample, and a voice sung a third of a semitone below C3.
    The layout runs the autotune, and no other section.
*/
class ProcessorTiming : public testing::Test
{
protected:
    static constexpr int held = 60, plainShot = 61, vocalShot = 62, flatC3 = 63, sungShot = 64, heldVocal = 65;

    void SetUp() override
    {
        const Sine constantTone { .frequency = 0.0, .seconds = 1.0, .phase = quarterTurn };
        auto vocalTone = constantTone, sungTone = constantTone;
        vocalTone.isVocal = sungTone.isVocal = true;
        sungTone.frequency = 220.0;

        bundle.addPreset ("A tone",
                          {
                              addZone (constantTone, held, false),
                              addZone (constantTone, plainShot, true),
                              addZone (vocalTone, vocalShot, true),
                              addZone (sungTone, sungShot, true),
                              addZone (vocalTone, heldVocal, false),
                              addZone ({ .frequency = noteToHertz (48.0 - 1.0 / 3.0), .seconds = 1.0, .isVocal = true },
                                       flatC3, true),
                          });
        bundle.addWidget (WidgetType::BypassButton, "bypassAutotune");
        bundle.addDemoMidi ("Half a second", held);
        bundle.write();
    }

    Mapping addZone (const Sine& tone, int key, bool oneShot)
    {
        auto zone = bundle.addSample (tone);
        zone.rootNote = zone.lowNote = zone.highNote = key;
        zone.oneShot = oneShot;
        return zone;
    }

    static void prepare (Instance& instance, double sampleRate, int blockSize)
    {
        instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
        instance->prepareToPlay (sampleRate, blockSize);
    }

    BundleFixture bundle;
};

} // namespace

TEST_F (ProcessorTiming, ANoteStartsAndEndsWhereItStandsInTheBlock)
{
    for (const auto blockSize : { 32, 1024, 4096 })
    {
        Instance instance;
        prepare (instance, Instance::sampleRate, blockSize);
        instance.set (ParamId::bypassAutotune, 1.0f);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return instance->getLatencySamples() == 0; }));

        for (const auto offset : std::set { 0, 1, 300, 1023, blockSize - 1 })
        {
            if (offset >= blockSize)
                continue;

            // In the second block, and released some blocks later at the same place, once the attack is over.
            const auto noteOn = blockSize + offset, noteOff = noteOn + std::max (2, 8192 / blockSize) * blockSize;
            const auto audio = renderInBlocks (instance,
                                               { { juce::MidiMessage::allSoundOff (1), 0 },
                                                 { Instance::noteOn (held), noteOn },
                                                 { juce::MidiMessage::noteOff (1, held), noteOff } },
                                               noteOff + 8192, blockSize);

            const auto where = juce::String (blockSize) + " at " + juce::String (offset);
            EXPECT_EQ (findStart (audio), noteOn) << where;

            // The attack is over well before the release, which begins with the note-off.
            const auto heldLevel = audio.getSample (0, noteOff - 2000);
            EXPECT_GT (heldLevel, 0.1f) << where;
            EXPECT_EQ (audio.getSample (0, noteOff - 1), heldLevel) << where;
            EXPECT_LT (audio.getSample (0, noteOff), heldLevel) << where;
            EXPECT_EQ (peak (slice (audio, noteOff + 441, 1000)), 0.0) << where;
        }
    }
}

TEST_F (ProcessorTiming, PlainAndVocalVoicesStartTogetherLateByTheReportedLatency)
{
    const struct
    {
        double sampleRate;
        float amount;
        bool bypassed;
        int latency;
    } cases[] {
        { 44100.0, 80.0f, false, 529 }, { 44100.0, 0.5f, false, 529 },   { 48000.0, 80.0f, false, 576 },
        { 48000.0, 0.5f, false, 576 },  { 96000.0, 80.0f, false, 1152 }, { 96000.0, 0.5f, false, 1152 },
        { 44100.0, 80.0f, true, 0 },    { 48000.0, 80.0f, true, 0 },     { 96000.0, 0.5f, true, 0 },
    };

    for (const auto& row : cases)
    {
        Instance instance;
        prepare (instance, row.sampleRate, Instance::blockSize);
        instance.set (ParamId::autotuneAmount, row.amount);
        instance.set (ParamId::bypassAutotune, row.bypassed ? 1.0f : 0.0f);

        const auto where =
            juce::String (row.sampleRate) + ", " + juce::String (row.amount) + "%" + (row.bypassed ? ", bypassed" : "");
        EXPECT_TRUE (runMessageLoopUntil ([&] { return instance->getLatencySamples() == row.latency; })) << where;

        const auto strike = [&] (std::vector<juce::MidiMessage> notes)
        {
            notes.insert (notes.begin(), juce::MidiMessage::allSoundOff (1));
            return instance.render (notes, 4096);
        };

        EXPECT_EQ (findStart (strike ({ Instance::noteOn (plainShot) })), row.latency) << where;
        EXPECT_EQ (findStart (strike ({ Instance::noteOn (vocalShot) })), row.latency) << where;
        EXPECT_EQ (findStart (strike ({ Instance::noteOn (plainShot), Instance::noteOn (vocalShot) })), row.latency)
            << where;
        // A corrected voice is spread over the shifter's grain, whose middle is as late as the rest.
        const auto sung = strike ({ Instance::noteOn (sungShot) });
        EXPECT_LT (peak (slice (sung, 0, row.latency)), 1.0e-5) << where;
        EXPECT_GT (peak (slice (sung, row.latency, 200)), 0.01) << where;
    }
}

TEST_F (ProcessorTiming, TheLatencyComesAndGoesWithoutAClick)
{
    Instance instance;
    instance.prepare();
    const auto latency = instance->getLatencySamples();
    const auto level = instance.render ({ Instance::noteOn (held), Instance::noteOn (heldVocal) }).getSample (0, 8191);
    ASSERT_GT (level, 0.5f);

    for (const auto bypassed : { 1.0f, 0.0f, 1.0f, 0.0f })
    {
        instance.set (ParamId::bypassAutotune, bypassed);
        const auto audio = instance.render ({}, 8192);

        // A fade of 5 ms out, and one in after the silence that a new latency begins with.
        EXPECT_LT (largestStep (audio), level / 200.0) << bypassed;
        EXPECT_EQ (audio.getSample (0, 4 * 441 + latency), level) << bypassed;
        EXPECT_TRUE (
            runMessageLoopUntil ([&] { return instance->getLatencySamples() == (bypassed > 0.5f ? 0 : latency); }));
    }
}

TEST_F (ProcessorTiming, AVoiceIsPulledIntoTuneAtEveryRate)
{
    for (const auto sampleRate : { 48000.0, 96000.0, 192000.0, 384000.0 })
    {
        Instance instance;
        prepare (instance, sampleRate, Instance::blockSize);
        const auto audio = instance.render ({ Instance::noteOn (flatC3) }, juce::roundToInt (0.8 * sampleRate));

        const auto sung = slice (audio, audio.getNumSamples() / 2, audio.getNumSamples() / 2);
        EXPECT_NEAR (centsBetween (measurePitch (sung, sampleRate), noteToHertz (48.0)), 0.0, 10.0) << sampleRate;
    }
}

TEST_F (ProcessorTiming, TheDemosNotesFallWhereThePlayerPlacesThem)
{
    Instance instance;
    instance.prepare();
    instance.set (ParamId::bypassAutotune, 1.0f);
    instance->loadMidiDemo (0);

    // The note lasts from 0 s to 0.5 s, which is inside a block of 512.
    const auto noteOff = juce::roundToInt (0.5 * Instance::sampleRate);
    ASSERT_NE (noteOff % Instance::blockSize, 0);

    const auto audio = instance.render ({}, noteOff + 4096);
    EXPECT_EQ (findStart (audio), 0);
    EXPECT_EQ (audio.getSample (0, noteOff - 1), audio.getSample (0, 1000));
    EXPECT_LT (audio.getSample (0, noteOff), audio.getSample (0, 1000));
    EXPECT_EQ (peak (slice (audio, noteOff + 441, 1000)), 0.0);
}

} // namespace Orvane::Testing
