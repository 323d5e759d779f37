/*
 * Times the engine's blocks under different loads: held voices, arriving events, moving envelopes,
 * glides and the autotune. Most benchmarks set up a Bench, hold keys through a warm-up and then
 * time blocks with the same process function. The number of active voices is checked after the
 * timing, so that a low time cannot come from voices that have dropped out. The rows at the end
 * pair the results by name, with the stock sampler as the baseline unless a row names another.
 */
#include "Ratio.h"
#include "support/EngineRig.h"
#include "Workload.h"

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

struct Bench : Testing::EngineRig
{
    // There is one zone, with all but its root key left at the defaults. Each held key then gives
    // one voice, which the counts checked below rely on.
    Bench() : EngineRig (hostRate, Workload::blockSize) { addZone (getSample(), { .rootNote = rootKey }, fileRate); }

    // The function refers to this Bench, and must not be called once the Bench is gone.
    Process getProcess()
    {
        return [this] (auto& buffer, auto& events) { engine.processBlock (buffer, events); };
    }

    void hold (int numKeys) { warmUp (getProcess(), pressKeys (numKeys)); }

    // The count has to match exactly, so a voice too many fails as well as one too few.
    void measure (benchmark::State& state, int numSounding)
    {
        timeBlocks (state, getProcess());
        require (engine.countActiveVoices() == numSounding, "The engine lost a voice");
    }

    void holdAndMeasure (benchmark::State& state, int numKeys = numVoices)
    {
        hold (numKeys);
        measure (state, numKeys);
    }
};

void sustained (benchmark::State& state)
{
    Bench().holdAndMeasure (state);
}

/** Every fourth key, so that the spread of pitches stays the same. */
void sustainedQuarter (benchmark::State& state)
{
    Bench bench;

    // With 64 voices this presses the offsets 2, 6, 10 and so on up to 62, which makes 16 keys.
    // Starting at 2 rather than 0 keeps their middle close to that of the full range.
    for (int key = lowestKey + 2; key < lowestKey + numVoices; key += 4)
        bench.press (key);

    warmUp (bench.getProcess(), bench.midi);
    bench.measure (state, numVoices / 4);
}

/** Events spread evenly over every block, which alternates between two sets of them. A struck key that is held
    already starts again on another voice; a move of the wheel retunes every voice.
*/
template <typename MakeEvent>
void holdWhileEventsArrive (benchmark::State& state, int eventsPerBlock, MakeEvent&& makeEvent)
{
    Bench bench;
    bench.hold (numVoices);

    // Both sets are filled before the timing starts, so that making the messages is not part of
    // the measured cost.
    juce::MidiBuffer blocks[2];

    for (int side = 0; side < 2; ++side)
        for (int event = 0; event < eventsPerBlock; ++event)
            blocks[side].addEvent (makeEvent (event, side), (2 * event + 1) * blockSize / (2 * eventsPerBlock));

    auto block = 0;
    // The events that the timing loop passes in are ignored, and the two prepared sets take turns
    // in their place.
    timeBlocks (state, [&] (auto& buffer, auto&) { bench.engine.processBlock (buffer, blocks[block++ % 2]); });
    require (bench.engine.countActiveVoices() == numVoices, "The engine lost a voice");
}

// With one event a block, the two sets alternate between the lowest key and the one above it. With
// more, side 0 takes even offsets and side 1 odd ones. The remainder keeps every strike among the
// keys already held.
juce::MidiMessage strikeAgain (int event, int side)
{
    return juce::MidiMessage::noteOn (1, lowestKey + (2 * event + side) % numVoices, 0.8f);
}

// The wheel's centre is 8192. Neighbouring events in a block switch between 8192 and 8200, and
// with one event a block the two sets do, so the pitch keeps changing by a small step.
juce::MidiMessage moveTheWheel (int event, int side)
{
    return juce::MidiMessage::pitchWheel (1, 8192 + 8 * ((event + side) % 2));
}

void oneNoteABlock (benchmark::State& state)
{
    holdWhileEventsArrive (state, 1, strikeAgain);
}

void manyNotesInABlock (benchmark::State& state)
{
    holdWhileEventsArrive (state, numVoices, strikeAgain);
}

void wheelOnceABlock (benchmark::State& state)
{
    holdWhileEventsArrive (state, 1, moveTheWheel);
}

void wheelManyTimesInABlock (benchmark::State& state)
{
    holdWhileEventsArrive (state, numVoices, moveTheWheel);
}

void decaying (benchmark::State& state)
{
    Bench bench;
    bench.engine.setAdsrBypassed (false);
    // The low third value leaves the envelope a long way to fall, so the voices are timed while
    // their level moves.
    bench.engine.setAdsr (0.001f, 5.0f, 0.1f, 5.0f);
    bench.holdAndMeasure (state);
}

void releasing (benchmark::State& state)
{
    Bench bench;
    bench.engine.setAdsrBypassed (false);
    // With the third value at 1.0 the level stays full until the keys are let go, and the release
    // starts from there.
    bench.engine.setAdsr (0.001f, 5.0f, 1.0f, 5.0f);
    bench.hold (numVoices);

    // The keys are let go before the timing, yet all the voices must still be sounding after it,
    // so the release has to outlast the measurement.
    for (int key = lowestKey; key < lowestKey + numVoices; ++key)
        bench.engine.handleMidiEvent (juce::MidiMessage::noteOff (1, key));

    bench.measure (state, numVoices);
}

void everySection (benchmark::State& state)
{
    Bench bench;
    bench.useEverySection();
    bench.holdAndMeasure (state);
}

void silent (benchmark::State& state)
{
    Bench bench;
    bench.useEverySection();
    // Four seconds are rendered without a key, so that the sections and effects are past their
    // start when the timing begins.
    bench.render (4 * (int) hostRate);
    bench.measure (state, 0);
}

/** The engine glides one voice at a time, so these are played directly. */
void gliding (benchmark::State& state)
{
    Bench bench;
    const auto sample = *bench.pool.findPlayableSample (bench.zones.getMapping (0).sampleId);
    std::vector<SamplerVoice> voices (numVoices);
    auto key = lowestKey;

    for (auto& voice : voices)
    {
        voice.setSampleRate (hostRate);
        // Each voice starts five keys below its own and glides up to it. The glide has to last
        // beyond the timed blocks, which the check at the end tests on the last voice.
        voice.startNoteWithGlide (key - 5, { key, 100, sample, {}, {}, false }, 5.0f);
        ++key;
    }

    const auto process = [&] (auto& buffer, auto&)
    {
        // Cleared once for all the voices, since they render into the same buffer one after
        // another.
        buffer.clear();

        for (auto& voice : voices)
            voice.renderNextBlock (buffer, 0, buffer.getNumSamples());
    };

    timeBlocks (state, process);
    require (voices.back().isGliding(), "The glide ended early");
}

/** An iteration plays as long as a block at the workload's rate: at another rate, as many blocks as that takes. */
void measureAutotune (benchmark::State& state, int modeChoice, double rate = hostRate)
{
    // If the host rate is 48 kHz, 96 kHz gives two blocks an iteration and 192 kHz gives four. The
    // rates can then be compared for the same length of sound.
    const auto blocksPerIteration = juce::roundToInt (rate / hostRate);
    Testing::EngineRig rig (rate, blockSize);
    // The tone lasts four seconds at either rate. At 215 Hz it lies between G sharp, near 207.7
    // Hz, and A at 220 Hz, so it is not on a note of the usual scale.
    rig.pool.setSampleVocal (rig.addZone (Testing::sine (215.0, rate, 4 * (int) rate)), true);
    rig.engine.setAutotuneBypassed (false);
    rig.engine.setAutotuneControls ({ .mode = modeChoice });
    rig.press (rootKey);
    // Sixteen blocks go by untimed, so that the start of the note is not measured.
    rig.render (16 * blockSize);

    timeBlocks (state,
                [&] (auto& buffer, auto&)
                {
                    for (int block = 0; block < blocksPerIteration; ++block)
                        rig.process (buffer);
                });
}

void autotuneHard (benchmark::State& state)
{
    measureAutotune (state, 0);
}

void autotuneHarmony (benchmark::State& state)
{
    measureAutotune (state, 1);
}

void autotuneAt96kHz (benchmark::State& state)
{
    measureAutotune (state, 0, 96000.0);
}

void autotuneAt192kHz (benchmark::State& state)
{
    measureAutotune (state, 0, 192000.0);
}

ORVANE_BLOCK_BENCHMARK (sustained);
ORVANE_BLOCK_BENCHMARK (sustainedQuarter);
ORVANE_BLOCK_BENCHMARK (oneNoteABlock);
ORVANE_BLOCK_BENCHMARK (manyNotesInABlock);
ORVANE_BLOCK_BENCHMARK (wheelOnceABlock);
ORVANE_BLOCK_BENCHMARK (wheelManyTimesInABlock);
ORVANE_BLOCK_BENCHMARK (decaying);
ORVANE_BLOCK_BENCHMARK (releasing);
ORVANE_BLOCK_BENCHMARK (everySection);
ORVANE_BLOCK_BENCHMARK (silent);
ORVANE_BLOCK_BENCHMARK (gliding);
ORVANE_BLOCK_BENCHMARK (autotuneHard);
ORVANE_BLOCK_BENCHMARK (autotuneHarmony);
ORVANE_BLOCK_BENCHMARK (autotuneAt96kHz);
ORVANE_BLOCK_BENCHMARK (autotuneAt192kHz);

[[maybe_unused]] const auto reported = addRatios ({
    { "64 sustained voices, sections bypassed", "sustained", 0.25 },
    { "64 voices in a slow decay", "decaying", 0.5 },
    { "64 voices in a slow release", "releasing", 0.5 },
    { "64 voices, every section and effect on", "everySection", 1.5 },
    { "Four times the voices", "sustained", 4.4, "sustainedQuarter" },
    { "No voice, every section and effect on", "silent", 0.02 },
    { "64 gliding voices", "gliding" },
    { "One vocal voice, autotune Hard", "autotuneHard" },
    { "One vocal voice, autotune Harmony", "autotuneHarmony" },
    { "64 sustained voices, a key struck again once a block", "oneNoteABlock", 1.1, "sustained" },
    { "64 sustained voices, each key struck again in one block", "manyNotesInABlock", {}, "sustained" },
    { "64 sustained voices, the wheel moving once a block", "wheelOnceABlock", {}, "sustained" },
    { "64 sustained voices, the wheel moving 64 times a block", "wheelManyTimesInABlock", {}, "sustained" },
    { "A second of the autotune at 192 kHz, against 96 kHz", "autotuneAt192kHz", {}, "autotuneAt96kHz" },
});

} // namespace
} // namespace Orvane::Benchmarks
