#pragma once

#include "engine/dsp/Biquad.h"

#include <functional>

namespace Orvane
{

/** Transposes a mono or stereo signal by up to an octave either way. Audio thread.

    Two taps, half a grain apart, drift through a delay line, and each fades out as it wraps round.
    On average the output is half a grain late.
*/
class PitchShifter
{
public:
    /** Gives the frequency ratio for a sample of the block. Called once for each, in order. */
    using RatioSource = std::function<float (int sampleIndex)>;

    void prepare (double newSampleRate, int maxBlockSize, int numChannels);
    void reset() noexcept;

    /** The time constant with which the ratio follows its source. */
    void setSmoothing (float milliseconds) noexcept;

    /** 0 is mono, 1 leaves the image alone. */
    void setStereoWidth (float width) noexcept;

    /** In samples: 24 ms. */
    int getGrainSize() const noexcept { return grainSize; }

    void process (juce::AudioBuffer<float>& buffer, const RatioSource& ratioSource) noexcept;

private:
    void shiftSample (juce::AudioBuffer<float>& buffer, int index) noexcept;

    double sampleRate = 44100.0;
    int grainSize = 1100;
    float smoothingCoef = 0.05f;
    float stereoWidth = 1.0f;

    juce::AudioBuffer<float> lines;
    Biquad lowPass;
    int writePosition = 0;
    float phase = 0.0f;
    float ratio = 1.0f;
};

} // namespace Orvane
