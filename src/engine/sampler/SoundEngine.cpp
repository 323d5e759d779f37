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

/** Cuts a buffer into what the sections take: mono or stereo, and no longer than they were prepared for. */
template <typename Process>
void forEachPiece (juce::AudioBuffer<float>& buffer, int longest, Process&& process)
{
    const auto numChannels = std::min (buffer.getNumChannels(), maxBusChannels);

    if (longest == 0 || numChannels == 0)
        return;

    for (int start = 0; start < buffer.getNumSamples(); start += longest)
    {
        auto piece = getPiece (buffer, numChannels, start, std::min (longest, buffer.getNumSamples() - start));
        process (piece);
    }
}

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
}

int SoundEngine::getLatencySamples() const noexcept
{
    return autotuneBypassed ? 0 : autotune.getLatencySamples();
}

void SoundEngine::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Every message that means something here has three bytes. A MidiMessage would allocate to hold a long one.
    constexpr int messageSize = 3;

    for (const auto event : midi)
        if (event.numBytes == messageSize)
            handleMidiEvent (event.getMessage());

    buffer.clear();
    refreshVocalFlags();
    forEachPiece (buffer, vocalBus.getNumSamples(), [this] (auto& piece) { renderPiece (piece); });
    applyOutputGain (buffer);
    measureOutput (buffer, buffer.getNumSamples());
}

void SoundEngine::renderPiece (juce::AudioBuffer<float>& piece)
{
    auto vocalPiece = getPiece (vocalBus, piece.getNumChannels(), 0, piece.getNumSamples());
    const auto vocalSounded = renderVoices (piece, vocalPiece);

    // The filters of both buses ring out and then sleep. The autotune plays out what it holds, and pauses between
    // phrases.
    processBusChain (piece, false);
    processBusChain (vocalPiece, true);

    if (! autotuneBypassed)
    {
        if (vocalSounded)
            autotune.process (vocalPiece);
        else
            autotune.playOut (vocalPiece);
    }

    for (int channel = 0; channel < piece.getNumChannels(); ++channel)
        piece.addFrom (channel, 0, vocalPiece, channel, 0, piece.getNumSamples());

    spectrum.pushBlock (piece, piece.getNumSamples());
    applyEffectsAndWidth (piece);
}

bool SoundEngine::renderVoices (juce::AudioBuffer<float>& mainPiece, juce::AudioBuffer<float>& vocalPiece) noexcept
{
    // Clearing also marks a buffer as silent, which spares the sections from looking.
    mainPiece.clear();
    vocalPiece.clear();
    auto vocalSounded = false;

    for (auto& voice : voices)
    {
        if (! voice.isActive())
            continue;

        const auto isVocal = voice.getNote().sample.isVocal;
        voice.renderNextBlock (isVocal ? vocalPiece : mainPiece, 0, mainPiece.getNumSamples());
        vocalSounded |= isVocal;
    }

    return vocalSounded;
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
    forEachPiece (buffer, vocalBus.getNumSamples(), [this] (auto& piece) { processEffectsPiece (piece); });
    applyOutputGain (buffer);
    measureOutput (buffer, buffer.getNumSamples());
}

void SoundEngine::processEffectsPiece (juce::AudioBuffer<float>& piece)
{
    if (! filterBypassed)
        filter.process (piece);

    if (! autotuneBypassed)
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
