#pragma once

#include "engine/dsp/Bus.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane
{

/** Delays a mono or stereo signal by a whole number of samples, and sleeps once what it holds has played out.
    Audio thread.
*/
class SampleDelay
{
public:
    /** Allocates room for the longest delay, and sets the delay to it. */
    void prepare (int longestDelay);

    /** Up to the longest prepared. It starts from silence. */
    void setDelay (int numSamples) noexcept;
    int getDelay() const noexcept { return delay; }

    void reset() noexcept;

    /** In place. A buffer that was cleared stays marked so when the delay holds no sound. */
    void process (juce::AudioBuffer<float>& buffer) noexcept;

    /** True until the input has been silent for the delay and a margin: a change of delay would then be heard. */
    bool holdsSound (int margin = 0) const noexcept { return silentInput < delay + margin; }

private:
    void followSilence (const juce::AudioBuffer<float>& buffer) noexcept;

    juce::AudioBuffer<float> lines;
    int delay = 0, position = 0;
    int silentInput = 0; // trailing samples of the input without sound, counted no further than the int allows
};

} // namespace Orvane
