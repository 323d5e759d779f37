#pragma once

#include "engine/dsp/Bus.h"
#include "engine/dsp/Setting.h"
#include "engine/dsp/SilenceGate.h"

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** A resonant high-pass and low-pass pair, with one set of settings and a state for each bus. Audio thread. */
class FilterSection
{
public:
    FilterSection();

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    void setLowPassFrequency (float hertz) noexcept;
    void setHighPassFrequency (float hertz) noexcept;

    /** 0 to 1, for both filters. */
    void setResonance (float amount) noexcept;

    /** A filter that is wide open is skipped. */
    void process (juce::AudioBuffer<float>& buffer, Bus bus = Bus::main) noexcept;

private:
    struct Filters
    {
        juce::dsp::StateVariableTPTFilter<float> highPass, lowPass;
        SilenceGate gate;
    };

    void applySettings() noexcept;

    PerBus<Filters> buses;
    Setting lowPassFrequency { 20.0f, 20000.0f, 20000.0f };
    Setting highPassFrequency { 20.0f, 20000.0f, 20.0f };
    Setting resonance { 0.0f, 1.0f, 0.0f };
    double sampleRate = 44100.0;
};

} // namespace Orvane
