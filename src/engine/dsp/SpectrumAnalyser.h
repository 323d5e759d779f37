#pragma once

#include "engine/dsp/PowerSpectrum.h"
#include "engine/dsp/SampleRate.h"

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** Turns audio into display levels from 0 to 1, for bands spaced evenly in pitch from 30 Hz to 18 kHz. */
class SpectrumAnalyser
{
public:
    static constexpr int numBands = 128;

    void prepare (double newSampleRate);
    void reset() noexcept;

    /** Every 2048 samples the levels fall by a step, or jump up to what those samples hold. Audio thread. */
    void pushBlock (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    /** Writes numBands values. Any thread. */
    void copyLevels (float* destination) const noexcept;

    /** -72 dB reads 0, and a magnitude of 1 reads 1. */
    static float levelFromMagnitude (float magnitude) noexcept;

private:
    static constexpr int frameOrder = 11;
    static constexpr int frameSize = 1 << frameOrder;

    using Levels = std::array<float, numBands>;

    struct Bins
    {
        int first = 0, last = 0;
    };

    void finishFrame() noexcept;
    Levels measureFrame() noexcept;

    double sampleRate = SampleRate::standard;
    PowerSpectrum spectrum { frameOrder };
    juce::dsp::WindowingFunction<float> window { frameSize, juce::dsp::WindowingFunction<float>::hann };
    std::array<Bins, numBands> bands;
    std::vector<float> frame;
    int numCollected = 0;
    bool frameHasSound = false;

    Levels levels {};
    juce::SpinLock levelsLock;
};

} // namespace Orvane
