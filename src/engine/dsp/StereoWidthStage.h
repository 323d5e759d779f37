#pragma once

#include "engine/dsp/SampleRate.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane
{

/** Narrows or widens the stereo image by scaling the side signal. Audio thread. */
class StereoWidthStage
{
public:
    /** The stage works alike at every rate. */
    void setSampleRate (double newRate) noexcept { sampleRate = SampleRate::accept (newRate, sampleRate); }

    /** 0 is mono, 50 leaves the image alone, 100 doubles the side signal. */
    void setWidth (float percent) noexcept;

    void process (juce::AudioBuffer<float>& buffer) const noexcept;

private:
    double sampleRate = SampleRate::standard;
    float width = 1.0f;
};

} // namespace Orvane
