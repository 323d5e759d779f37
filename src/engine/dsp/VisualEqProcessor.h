#pragma once

#include "engine/dsp/Biquad.h"
#include "model/records/VisualEqBandState.h"

namespace Orvane
{

/** The filters of the visual EQ, with one set of bands and a state for each bus. Audio thread. */
class VisualEqProcessor
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept;
    void reset() noexcept;

    /** Takes all seven slots, of which the first count are in use. */
    void setBands (const VisualEqBandState* newBands, int count) noexcept;

    /** Bands that are inactive are skipped. */
    void process (juce::AudioBuffer<float>& buffer, Bus bus = Bus::main) noexcept;

    /** The response of all active bands together, not below -100 dB. */
    float getMagnitudeDb (float frequency) const noexcept;

private:
    struct Slot
    {
        VisualEqBandState band;
        Biquad filter;
        bool isActive = false;
    };

    void updateCoefficients (Slot& slot) const noexcept;

    std::array<Slot, maxVisualEqBands> slots;
    double sampleRate = 44100.0;
};

} // namespace Orvane
