#pragma once

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** An echo on each channel, a whole number of samples late. Audio thread. */
class FeedbackDelay
{
public:
    static constexpr float longestSeconds = 2.0f;

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** A mix of 1 gives the echoes alone. */
    void process (juce::AudioBuffer<float>& buffer, float seconds, float feedback, float mix) noexcept;

private:
    juce::AudioBuffer<float> lines;
    int writePosition = 0;
    double sampleRate = 44100.0;
};

} // namespace Orvane
