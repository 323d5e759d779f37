#include "engine/dsp/SilenceGate.h"

namespace Orvane
{

void SilenceGate::prepare (double sampleRate, double holdSeconds, float floorGain) noexcept
{
    holdSamples = juce::roundToInt (sampleRate * holdSeconds);
    floor = floorGain;
    reset();
}

} // namespace Orvane
