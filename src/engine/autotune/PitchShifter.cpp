/*
 * Shifts pitch by writing each sample into a circular delay line and reading it back at two moving
 * distances, whose crossfaded sum replaces the input in place. The smoothed ratio moves a phase,
 * and the phase sets both distances and both gains. The whole block then goes through a low-pass
 * and, if asked, a narrowing of the stereo image. Prepare must come first, as it sizes the line
 * and the grain.
 */
#include "engine/autotune/PitchShifter.h"

#include "engine/dsp/Buffers.h"
#include "engine/dsp/SampleRate.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

/** A place between two samples of a delay line whose length is a power of two. */
struct Tap
{
    // A distance of 10.25 gives an index 11 behind the write position and a fraction of 0.75.
    Tap (int writePosition, float distance) noexcept
        : index (writePosition - static_cast<int> (distance) - 1),
          fraction (1.0f - (distance - static_cast<float> (static_cast<int> (distance))))
    {
    }

    /** Catmull-Rom interpolation. */
    float read (const float* line, int wrap) const noexcept
    {
        // Masking also wraps negative indices, which is why the length must be a power of two.
        const auto y0 = line[(index - 1) & wrap], y1 = line[index & wrap];
        const auto y2 = line[(index + 1) & wrap], y3 = line[(index + 2) & wrap];

        const auto linear = 0.5f * (y2 - y0);
        const auto square = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
        const auto cubic = 1.5f * (y1 - y2) + 0.5f * (y3 - y0);
        return y1 + fraction * (linear + fraction * (square + fraction * cubic));
    }

    int index;
    float fraction;
};

float wrapPhase (float phase) noexcept
{
    // One step is enough, since the phase moves by at most 1/256 a sample. A tiny negative phase
    // can round to exactly 1 here, which the next test turns into 0.
    if (phase < 0.0f)
        phase += 1.0f;

    return phase >= 1.0f ? phase - 1.0f : phase;
}

} // namespace

void PitchShifter::prepare (double newSampleRate, int maxBlockSize, int numChannels)
{
    sampleRate = SampleRate::accept (newSampleRate, sampleRate);
    grainSize = std::max (256, static_cast<int> (0.024 * sampleRate));
    lines.setSize (std::max (numChannels, maxBusChannels),
                   juce::nextPowerOfTwo (std::max (8192, maxBlockSize + 4 * grainSize + 16)));
    lowPass.setCoefficients (Biquad::Design::makeLowPass (sampleRate, std::min (0.45 * sampleRate, 16000.0)));
    // This needs the new sample rate, and it replaces any smoothing set before.
    setSmoothing (2.5f);
    reset();
}

void PitchShifter::reset() noexcept
{
    lines.clear();
    lowPass.reset();
    writePosition = 0;
    phase = 0.0f;
    ratio = 1.0f;
}

void PitchShifter::setSmoothing (float milliseconds) noexcept
{
    // The floor of 0.4 ms also keeps zero and NaN out of the division.
    const auto seconds = milliseconds > 0.4f ? milliseconds * 0.001 : 0.0004;
    smoothingCoef = static_cast<float> (1.0 - std::exp (-1.0 / (seconds * sampleRate)));
}

void PitchShifter::setStereoWidth (float width) noexcept
{
    stereoWidth = limitOr (0.0f, 1.0f, width, 1.0f);
}

void PitchShifter::process (juce::AudioBuffer<float>& buffer, const RatioSource& ratioSource) noexcept
{
    if (buffer.getNumChannels() == 0 || lines.getNumSamples() == 0)
        return;

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        ratio += (limitOr (0.5f, 2.0f, ratioSource (i), 1.0f) - ratio) * smoothingCoef;
        // At ratio 2 the distance shrinks by one sample per sample, so the tap reads at double
        // speed; at 0.5 it grows by half a sample. At 1 it stands still.
        phase = wrapPhase (phase + (1.0f - ratio) / static_cast<float> (grainSize));
        shiftSample (buffer, i);
    }

    lowPass.process (buffer);

    if (stereoWidth < 0.99f)
        scaleSideSignal (buffer, stereoWidth);
}

void PitchShifter::shiftSample (juce::AudioBuffer<float>& buffer, int index) noexcept
{
    const auto wrap = lines.getNumSamples() - 1;
    const Tap first (writePosition, static_cast<float> (grainSize) * phase);
    const Tap second (writePosition, static_cast<float> (grainSize) * wrapPhase (phase + 0.5f));
    // The gains add up to 1. At phase 0 the first tap is silent, so its jump of a whole grain goes
    // unheard while the second reads half a grain back at full gain.
    const auto firstGain = 0.5f - 0.5f * std::cos (juce::MathConstants<float>::twoPi * phase);

    for (int channel = 0; channel < std::min (buffer.getNumChannels(), lines.getNumChannels()); ++channel)
    {
        auto* line = lines.getWritePointer (channel);
        auto& sample = buffer.getWritePointer (channel)[index];
        // Stored before reading, because the output overwrites the input and a distance of 0 reads
        // this very sample.
        line[writePosition] = sample;
        sample = first.read (line, wrap) * firstGain + second.read (line, wrap) * (1.0f - firstGain);
    }

    // Moved on only after the last channel, so that the channels stay aligned.
    writePosition = (writePosition + 1) & wrap;
}

} // namespace Orvane
