#pragma once

#include "engine/dsp/Bus.h"

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** Holds a filter's frequency far enough below half the sample rate for the filter to be stable. */
constexpr double belowNyquist (double frequency, double sampleRate) noexcept
{
    return std::min (frequency, 0.49 * sampleRate);
}

/** A second-order filter for a mono or stereo signal on each bus. Audio thread.

    It works in double precision: at high sample rates, rounding to float can push the poles of a bass filter
    out of the unit circle.
*/
class Biquad
{
public:
    /** Makes coefficients without allocating. */
    using Design = juce::dsp::IIR::ArrayCoefficients<double>;

    /** Takes b0, b1, b2, a0, a1 and a2. Until then the filter is flat. */
    void setCoefficients (const std::array<double, 6>& newCoefficients) noexcept;

    void reset() noexcept { states = {}; }
    void process (juce::AudioBuffer<float>& buffer, Bus bus = Bus::main) noexcept;

private:
    struct Coefficients
    {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    struct State
    {
        bool isAtRest() const noexcept { return first == Values {} && second == Values {}; }
        void snapToZero() noexcept;

        using Values = std::array<double, maxBusChannels>;
        Values first {}, second {};
    };

    template <size_t numChannels>
    static State run (Coefficients, State, juce::AudioBuffer<float>&) noexcept;

    Coefficients coefficients;
    PerBus<State> states;
};

} // namespace Orvane
