/*
 * Collects audio as mono frames and turns each full frame into one level per band. The collecting
 * side windows and measures a frame without holding the lock, then takes it only to merge the
 * result into the shared levels, which copyLevels reads under the same lock. Nothing is collected
 * until prepare has sized the frame.
 */
#include "engine/dsp/SpectrumAnalyser.h"

#include "engine/dsp/Buffers.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

constexpr auto lowestHertz = 30.0, highestHertz = 18000.0;
constexpr auto rangeDb = 72.0f;
constexpr auto fallPerFrame = 0.82f;

} // namespace

void SpectrumAnalyser::prepare (double newSampleRate)
{
    sampleRate = SampleRate::accept (newSampleRate, sampleRate);

    const auto binAtEdge = [this] (size_t edge)
    {
        return juce::mapToLog10 (static_cast<double> (edge) / numBands, lowestHertz, highestHertz) * frameSize
             / sampleRate;
    };

    // At 44.1 kHz the first band spans 1.39 to 1.46 bins and takes bins 1 to 2, so narrow low
    // bands share bins. The first bin may pass frameSize / 2 while the last may not, which leaves
    // bands above half the sample rate with first > last.
    for (size_t band = 0; band < bands.size(); ++band)
        bands[band] = { limitToInt (1, frameSize, binAtEdge (band)),
                        limitToInt (0, frameSize / 2, std::ceil (binAtEdge (band + 1))) };

    frame.assign (frameSize, 0.0f);
    reset();
}

void SpectrumAnalyser::reset() noexcept
{
    numCollected = 0;
    frameHasSound = false;

    const juce::SpinLock::ScopedLockType lock (levelsLock);
    levels = {};
}

void SpectrumAnalyser::pushBlock (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    if (frame.empty())
        return;

    const auto hasSound = ! isSilent (buffer);

    for (int start = 0; start < numSamples;)
    {
        const auto count = std::min (numSamples - start, frameSize - numCollected);
        mixToMono (buffer, start, count, frame.data() + numCollected);
        numCollected += count;
        // Set for each stretch, because finishing a frame clears the flag and the rest of a block
        // with sound belongs to the next frame.
        frameHasSound = frameHasSound || hasSound;
        start += count;

        if (numCollected == frameSize)
            finishFrame();
    }
}

void SpectrumAnalyser::finishFrame() noexcept
{
    const auto measured = frameHasSound ? measureFrame() : Levels {};
    numCollected = 0;
    frameHasSound = false;

    const juce::SpinLock::ScopedLockType lock (levelsLock);

    // A level of 0.5 falls to 0.41 when 0.3 is measured, but jumps to 0.6 when 0.6 is.
    for (size_t band = 0; band < levels.size(); ++band)
        levels[band] = std::max (levels[band] * fallPerFrame, measured[band]);
}

SpectrumAnalyser::Levels SpectrumAnalyser::measureFrame() noexcept
{
    // This overwrites the frame, which is used up: finishFrame starts collecting from 0 again.
    window.multiplyWithWindowingTable (frame.data(), frameSize);
    const auto* powers = spectrum.measure (frame.data());
    Levels measured {};

    for (size_t band = 0; band < bands.size(); ++band)
    {
        const auto [first, last] = bands[band];

        if (first <= last)
            measured[band] = levelFromMagnitude (std::sqrt (*std::max_element (powers + first, powers + last + 1)));
    }

    return measured;
}

void SpectrumAnalyser::copyLevels (float* destination) const noexcept
{
    const juce::SpinLock::ScopedLockType lock (levelsLock);
    std::copy (levels.begin(), levels.end(), destination);
}

float SpectrumAnalyser::levelFromMagnitude (float magnitude) noexcept
{
    // A magnitude of 0.1 is -20 dB and reads 52 / 72, about 0.72.
    return limit (0.0f, 1.0f, (juce::Decibels::gainToDecibels (magnitude) + rangeDb) / rangeDb);
}

} // namespace Orvane
