#include "engine/dsp/Biquad.h"

#include "engine/dsp/Buffers.h"

namespace Orvane
{

void Biquad::setCoefficients (const std::array<double, 6>& newCoefficients) noexcept
{
    const auto [b0, b1, b2, a0, a1, a2] = newCoefficients;
    coefficients = { b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0 };
}

void Biquad::process (juce::AudioBuffer<float>& buffer, Bus bus) noexcept
{
    auto& state = states[bus];

    if (state.isAtRest() && isSilent (buffer))
        return;

    if (buffer.getNumChannels() == 1)
        state = run<1> (coefficients, state, buffer);
    else if (buffer.getNumChannels() > 1)
        state = run<maxBusChannels> (coefficients, state, buffer);

    state.snapToZero();
}

// Transposed direct form II. Each sample waits for the one before, so the channels run side by side.
template <size_t numChannels>
Biquad::State Biquad::run (Coefficients c, State state, juce::AudioBuffer<float>& buffer) noexcept
{
    const auto* channels = buffer.getArrayOfWritePointers();
    const auto numSamples = buffer.getNumSamples();

    for (int i = 0; i < numSamples; ++i)
    {
        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            const double input = channels[channel][i];
            const auto output = c.b0 * input + state.first[channel];
            state.first[channel] = (c.b1 * input + state.second[channel]) - c.a1 * output;
            state.second[channel] = c.b2 * input - c.a2 * output;
            channels[channel][i] = static_cast<float> (output);
        }
    }

    return state;
}

void Biquad::State::snapToZero() noexcept
{
    // Both values go together: with only one of them zeroed, a bass filter would be set ringing again.
    constexpr auto inaudible = 1.0e-10;

    for (size_t channel = 0; channel < first.size(); ++channel)
        if (! (std::abs (first[channel]) + std::abs (second[channel]) > inaudible))
            first[channel] = second[channel] = 0.0;
}

} // namespace Orvane
