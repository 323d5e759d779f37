#pragma once

namespace Orvane
{

/** The playback ratios of the coming samples of a glide.

    The logarithm of the ratio is a cubic in time, so its third difference is constant, and three multiplications do
    the work of an exponential. Rounding errors build up: take a fresh curve every few hundred samples.
*/
struct GlideCurve
{
    double next() noexcept
    {
        ratio *= first;
        first *= second;
        second *= third;
        return ratio;
    }

    double ratio, first, second, third;
};

/** A voice's playback ratio, in frames of the sample per output sample: steady, or gliding along an S-curve that is
    even in pitch. Ratios are held within a range far wider than any key and tune can ask for. Audio thread.
*/
class VoicePitch
{
public:
    void jumpTo (double newRatio) noexcept;

    /** Jumps when there is no time, or no distance, to glide. */
    void glide (double from, double to, int numSamples) noexcept;

    bool isGliding() const noexcept { return samplesLeft > 0; }
    int getSamplesLeft() const noexcept { return samplesLeft; }

    double getRatio() const noexcept;
    double getTargetRatio() const noexcept { return targetRatio; }

    /** Only while gliding, and good for getSamplesLeft() samples at most. */
    GlideCurve getCurve() const noexcept;
    void advance (int numSamples) noexcept { samplesLeft -= numSamples; }

private:
    /** The logarithm of the ratio over the target ratio, some samples from now. */
    double getLogOffset (int samplesAhead) const noexcept;

    double targetRatio = 1.0;
    double startLogOffset = 0.0;
    int samplesLeft = 0, totalSamples = 0;
};

} // namespace Orvane
