#pragma once

#include <algorithm>

namespace Orvane
{

/** The linear fade that keeps a voice from clicking as it comes or goes. Lengths are in samples. Audio thread. */
class VoiceFade
{
public:
    void startIn (int length) noexcept { start (length, false); }
    void startOut (int length) noexcept { start (length, true); }
    void clear() noexcept { *this = {}; }

    bool isFadingOut() const noexcept { return out; }
    bool hasFadedOut() const noexcept { return out && samplesLeft == 0; }

    /** The gain of the next sample. */
    float getGain() const noexcept
    {
        const auto share = static_cast<float> (samplesLeft) / static_cast<float> (totalSamples);
        return out ? share : 1.0f - share;
    }

    void advance (int count) noexcept { samplesLeft -= std::min (count, samplesLeft); }

    /** Fades a run of samples and moves on. Returns how many of them came before the end of a fade-out. */
    int apply (float* samples, int count) noexcept
    {
        if (samplesLeft == 0)
            return count;

        const auto faded = std::min (count, samplesLeft);
        const auto gain = getGain();
        const auto slope = (out ? -1.0f : 1.0f) / static_cast<float> (totalSamples);

        for (int i = 0; i < faded; ++i)
            samples[i] *= gain + slope * static_cast<float> (i);

        advance (faded);
        return out ? faded : count;
    }

private:
    void start (int length, bool fadeOut) noexcept
    {
        samplesLeft = totalSamples = std::max (1, length);
        out = fadeOut;
    }

    int samplesLeft = 0, totalSamples = 1;
    bool out = false;
};

} // namespace Orvane
