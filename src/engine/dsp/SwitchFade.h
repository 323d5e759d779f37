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

    void fadeOut() noexcept { fadingIn = false; }
    bool isFadingOut() const noexcept { return ! fadingIn; }
    bool hasFadedOut() const noexcept { return isFadingOut() && stepsIn == 0; }

    /** Stays silent for a number of samples, for what the change left behind to pass, then fades in. */
    void fadeInAfter (int silentSamples) noexcept;

    /** The samples that a fade takes. */
    int getFadeLength() const noexcept { return fadeLength; }

    void process (juce::AudioBuffer<float>& buffer) noexcept;

private:
    float getLevel (int steps) const noexcept { return static_cast<float> (steps) / static_cast<float> (fadeLength); }

    int fadeLength = 1;
    int stepsIn = 1; // how far the level has come up, where fadeLength is full level
    int silenceLeft = 0;
    bool fadingIn = true;
};

} // namespace Orvane
