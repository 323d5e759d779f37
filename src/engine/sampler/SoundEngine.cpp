#include "engine/sampler/SoundEngine.h"

#include "engine/dsp/Buffers.h"
#include "engine/dsp/SampleRate.h"
#include "engine/sampler/Panning.h"

namespace Orvane
{
namespace
{

constexpr int defaultNumVoices = 64;
constexpr int shortestPiece = 512;

/** Cuts a buffer into what the sections take: mono or stereo, and no longer than they were prepared for. A piece
    also ends where findCut (int start) says that the next one has to begin.
*/
template <typename Process, typename FindCut>
void forEachPiece (juce::AudioBuffer<float>& buffer, int longest, Process&& process, FindCut&& findCut)
{
    const auto numChannels = std::min (buffer.getNumChannels(), maxBusChannels);

    if (longest == 0 || numChannels == 0)
        return;

    for (int start = 0, end = 0; start < buffer.getNumSamples(); start = end)
    {
        end = std::min ({ buffer.getNumSamples(), start + longest, findCut (start) });
        auto piece = getPiece (buffer, numChannels, start, end - start);
        process (piece, start);
    }
}

constexpr auto noCut = [] (int) { return std::numeric_limits<int>::max(); };

} // namespace

SoundEngine::SoundEngine (const SamplePool& poolToPlay, ZoneMap& zonesToPlay) : pool (poolToPlay), zones (zonesToPlay)
{
    setNumVoices (defaultNumVoices);
}

void SoundEngine::prepareToPlay (double newSampleRate, int blockSize)
{
    sampleRate = SampleRate::accept (newSampleRate, sampleRate);

    for (auto& voice : voices)
        voice.setSampleRate (sampleRate);

    vocalBus.setSize (maxBusChannels, std::max (shortestPiece, blockSize));
    const juce::dsp::ProcessSpec spec { sampleRate, static_cast<juce::uint32> (vocalBus.getNumSamples()),
                                        maxBusChannels };

    filter.prepare (spec);
    eq3.prepare (spec);
    visualEq.prepare (spec);
    mainCompressor.prepare (spec);
    vocalCompressor.prepare (spec);
    width.setSampleRate (sampleRate);
    spectrum.prepare (sampleRate);
    effects.prepare (spec);
    autotune.prepare (spec);

    mainDelay.prepare (autotune.getLatencySamples());
    latencyFade.prepare (sampleRate);
    settleAutotuneSwitch();
}

void SoundEngine::reset()
{
    effects.reset();
    mainCompressor.reset();
    vocalCompressor.reset();
    autotune.reset();
    visualEq.reset();
    spectrum.reset();
    eq3.reset();
    filter.reset();
    settleAutotuneSwitch();
}

int SoundEngine::getLatencySamples() const noexcept
{
    return autotuneBypassed ? 0 : autotune.getLatencySamples();
}

void SoundEngine::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    EventCursor events (midi);
    buffer.clear();
    refreshVocalFlags();

    // What silences everything also empties sections, so the sound before it is theirs to finish first.
    forEachPiece (
        buffer, vocalBus.getNumSamples(), [&] (auto& piece, int start) { renderPiece (piece, start, events); },
        [&] (int start) { return events.findNextSilencing (start); });

    takeEvents (events, EventCursor::noPosition);
    applyOutputGain (buffer);
    measureOutput (buffer, buffer.getNumSamples());
}

void SoundEngine::renderPiece (juce::AudioBuffer<float>& piece, int pieceStart, EventCursor& events)
{
    followAutotuneSwitch();
    auto vocalPiece = getPiece (vocalBus, piece.getNumChannels(), 0, piece.getNumSamples());
    const auto vocalSounded = renderVoices (piece, vocalPiece, pieceStart, events);

    // The filters of both buses ring out and then sleep.
    processBusChain (piece, false);
    processBusChain (vocalPiece, true);
    mixBuses (piece, vocalPiece, vocalSounded);

    spectrum.pushBlock (piece, piece.getNumSamples());
    applyEffectsAndWidth (piece);
}

/** The voices play in runs from one event to the next, each from one event that concerns it to the next. */
bool SoundEngine::renderVoices (juce::AudioBuffer<float>& mainPiece, juce::AudioBuffer<float>& vocalPiece,
                                int pieceStart, EventCursor& events)
{
    // Clearing also marks a buffer as silent, which spares the sections from looking.
    mainPiece.clear();
    vocalPiece.clear();
    run = { &mainPiece, &vocalPiece, 0, false };
    std::fill (renderedTo.begin(), renderedTo.end(), 0);

    for (int start = 0; start < mainPiece.getNumSamples();
         start = std::min (mainPiece.getNumSamples(), events.getNextPosition() - pieceStart))
    {
        run.position = start;
        takeEvents (events, pieceStart + start);
    }

    run.position = mainPiece.getNumSamples();
    catchUpAll();
    return std::exchange (run, {}).vocalSounded;
}

/** Renders a voice up to where the piece has come, before an event changes it or asks how it is. Outside a piece
    there is nothing to do.
*/
void SoundEngine::catchUp (SamplerVoice& voice) noexcept
{
    if (run.mainPiece == nullptr)
        return;

    auto& start = renderedTo[static_cast<size_t> (&voice - voices.data())];

    if (voice.isActive() && start < run.position)
    {
        const auto isVocal = voice.getNote().sample.isVocal;
        voice.renderNextBlock (isVocal ? *run.vocalPiece : *run.mainPiece, start, run.position - start);
        run.vocalSounded |= isVocal;
    }

    start = run.position;
}

void SoundEngine::catchUpAll() noexcept
{
    for (auto& voice : voices)
        catchUp (voice);
}

void SoundEngine::takeEvents (EventCursor& events, int position)
{
    events.takeUntil (position, [this] (const juce::MidiMessage& message) { handleMidiEvent (message); });
}

/** While the autotune runs, the main bus waits for the vocal bus by its latency. The autotune plays out what it
    holds, and pauses between phrases.
*/
void SoundEngine::mixBuses (juce::AudioBuffer<float>& mainPiece, juce::AudioBuffer<float>& vocalPiece,
                            bool vocalSounded) noexcept
{
    if (autotuneRunning)
    {
        mainDelay.process (mainPiece);

        if (vocalSounded)
            autotune.process (vocalPiece);
        else
            autotune.playOut (vocalPiece);
    }

    for (int channel = 0; channel < mainPiece.getNumChannels(); ++channel)
        mainPiece.addFrom (channel, 0, vocalPiece, channel, 0, mainPiece.getNumSamples());

    if (! autotuneRunning)
        mainDelay.process (mainPiece);

    latencyFade.process (mainPiece);
    finishAutotuneSwitch();
}

void SoundEngine::processBusChain (juce::AudioBuffer<float>& buffer, bool isVocalBus)
{
    const auto bus = isVocalBus ? Bus::vocal : Bus::main;

    if (! filterBypassed)
        filter.process (buffer, bus);

    if (! eqBypassed)
    {
        eq3.process (buffer, bus);
        visualEq.process (buffer, bus);
    }

    if (! compressorBypassed)
        (isVocalBus ? vocalCompressor : mainCompressor).process (buffer);
}

void SoundEngine::processEffectsOnly (juce::AudioBuffer<float>& buffer)
{
    settleAutotuneSwitch();
    forEachPiece (
        buffer, vocalBus.getNumSamples(), [this] (auto& piece, int) { processEffectsPiece (piece); }, noCut);
    applyOutputGain (buffer);
    measureOutput (buffer, buffer.getNumSamples());
}

void SoundEngine::processEffectsPiece (juce::AudioBuffer<float>& piece)
{
    if (! filterBypassed)
        filter.process (piece);

    if (autotuneRunning)
        autotune.process (piece);

    if (! eqBypassed)
        eq3.process (piece);

    spectrum.pushBlock (piece, piece.getNumSamples());

    if (! eqBypassed)
        visualEq.process (piece);

    if (! compressorBypassed)
        mainCompressor.process (piece);

    applyEffectsAndWidth (piece);
}

void SoundEngine::applyEffectsAndWidth (juce::AudioBuffer<float>& piece) noexcept
{
    effects.process (piece);

    if (! stereoBypassed)
        width.process (piece);
}

void SoundEngine::applyOutputGain (juce::AudioBuffer<float>& buffer) const noexcept
{
    if (outputBypassed)
        return;

    const auto sides = getPanGains (buffer.getNumChannels() > 1 ? pan : 0.0f);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto side = channel < maxBusChannels ? sides[static_cast<size_t> (channel)] : 1.0f;
        buffer.applyGain (channel, 0, buffer.getNumSamples(), outputLevel * side);
    }
}

} // namespace Orvane
