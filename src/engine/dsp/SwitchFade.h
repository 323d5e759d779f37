#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane
{

/** Fades a signal out before a change that would be heard as a click, and back in once it has been made.
    Audio thread.
*/
class SwitchFade
{
public:
    /** Each fade takes 5 ms. */
    void prepare (double sampleRate) noexcept;

    /** At full level at once. */
    void reset() noexcept;

    void fadeOut() noexcept { target = 0.0f; }
    bool isFadingOut() const noexcept { return target == 0.0f; }
    bool hasFadedOut() const noexcept { return isFadingOut() && level == 0.0f; }

    /** Stays silent for a number of samples, for what the change left behind to pass, then fades in. */
    void fadeInAfter (int silentSamples) noexcept;

    /** The samples that a fade takes. */
    int getFadeLength() const noexcept { return fadeLength; }

    void process (juce::AudioBuffer<float>& buffer) noexcept;

private:
    int fadeLength = 1;
    int silenceLeft = 0;
    float level = 1.0f, target = 1.0f;
};

} // namespace Orvane
