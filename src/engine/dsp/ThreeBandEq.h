#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/Setting.h"

namespace Orvane
{

/** A low shelf, a peak and a high shelf, with one set of settings and a state for each bus. Audio thread. */
class ThreeBandEq
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept;
    void reset() noexcept;

    void setLowGain (float decibels) noexcept { change (low.gainDb, decibels); }
    void setMidGain (float decibels) noexcept { change (mid.gainDb, decibels); }
    void setHighGain (float decibels) noexcept { change (high.gainDb, decibels); }

    void setLowFrequency (float hertz) noexcept { change (low.frequency, hertz); }
    void setMidFrequency (float hertz) noexcept { change (mid.frequency, hertz); }
    void setHighFrequency (float hertz) noexcept { change (high.frequency, hertz); }

    void setLowQ (float q) noexcept { change (low.q, q); }
    void setMidQ (float q) noexcept { change (mid.q, q); }
    void setHighQ (float q) noexcept { change (high.q, q); }

    /** Leaves the audio untouched while all three gains are flat. */
    void process (juce::AudioBuffer<float>& buffer, Bus bus = Bus::main) noexcept;

private:
    struct Band
    {
        std::array<double, 6> (*design) (double sampleRate, double frequency, double q, double gain);
        Setting frequency, q;
        Setting gainDb { -12.0f, 12.0f, 0.0f };
        Biquad filter {};
    };

    void change (Setting& setting, float value) noexcept;
    void updateCoefficients() noexcept;

    Band low { Biquad::Design::makeLowShelf, { 40.0f, 500.0f, 120.0f }, { 0.3f, 5.0f, 0.707f } };
    Band mid { Biquad::Design::makePeakFilter, { 200.0f, 5000.0f, 800.0f }, { 0.3f, 5.0f, 1.0f } };
    Band high { Biquad::Design::makeHighShelf, { 2000.0f, 16000.0f, 8000.0f }, { 0.3f, 5.0f, 0.707f } };
    double sampleRate = 44100.0;
};

} // namespace Orvane
