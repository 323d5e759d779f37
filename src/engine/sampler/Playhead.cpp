/*
 * Reads a sample at a changing pitch and either wraps round its loop or stops at its end.
 * setSource fixes the region, one of the move functions sets the position in it, and read then
 * goes through the rest of a glide before the steady part. Both parts ask wrap before they touch a
 * frame, which keeps the position from start up to, but not including, end.
 */
#include "engine/sampler/Playhead.h"

namespace Orvane
{
namespace
{

using Interpolation::getFrame;
using Interpolation::oneFrame;
using Interpolation::Phase;
using Interpolation::toPhase;

using Frames = juce::Range<juce::int64>;

constexpr int shortestRegion = 2;

/** A zone's loop points made to fit the sample. An end of 0 stands for the sample's end. */
Frames getLoopPoints (const Mapping& zone, juce::int64 length) noexcept
{
    const auto first = std::clamp<juce::int64> (zone.loopStart, 0, length - 1);
    const auto last = zone.loopEnd < 1 ? length : std::min (zone.loopEnd, length);
    // At least one frame remains even if the points are crossed: 900 to 100 in a sample of 1000
    // frames becomes 900 to 901. setSource finds that too short and loops the whole sample.
    return { first, std::max (last, first + 1) };
}

// Picks a place past the onset. A loop from 2000 to 6000 gives 2000 + 0.35 * 4000 = 3400, a loop
// over all of 10000 frames gives 4500, and the same sample without a loop 3800.
double getLegatoStartFrame (const Mapping& zone, int length, bool looping) noexcept
{
    constexpr int shortestSample = 128, shortestRemainder = 64;
    constexpr double shareOfRegion = 0.35, shareOfLoop = 0.45, shareOfSample = 0.38;

    if (length < shortestSample)
        return 0.0;

    if (! looping)
        return zone.oneShot ? 0.0 : std::min<double> (length - shortestRemainder, length * shareOfSample);

    const auto points = getLoopPoints (zone, length);

    if (points.getLength() == length)
        return length * shareOfLoop;

    const auto span = static_cast<double> (points.getLength());
    return static_cast<double> (points.getStart()) + std::min (span - 1.0, span * shareOfRegion);
}

} // namespace

void Playhead::setSource (const juce::AudioBuffer<float>& audio, const Mapping& zone, bool shouldLoop) noexcept
{
    const auto length = audio.getNumSamples();
    const auto points = getLoopPoints (zone, length);
    const auto range = shouldLoop && points.getLength() >= shortestRegion ? points : Frames { 0, length };

    frames = audio.getReadPointer (0);
    looping = shouldLoop;
    start = range.getStart() * oneFrame;
    end = range.getEnd() * oneFrame;
    legatoStart = toPhase (getLegatoStartFrame (zone, length, looping));
}

void Playhead::moveToStart() noexcept
{
    position = start;
}

void Playhead::moveInside() noexcept
{
    if (looping)
        wrap();
    else
        position = std::min (position, end - oneFrame);
}

bool Playhead::wrap() noexcept
{
    if (position >= start && position < end)
        return true;

    if (looping)
    {
        // The remainder keeps the sign of the offset. In a loop from frame 100 to 150, position
        // 163 becomes 113, and position 90 becomes 140.
        const auto offset = (position - start) % (end - start);
        position = offset < 0 ? end + offset : start + offset;
    }

    return looping;
}

float Playhead::interpolate (Phase phase) const noexcept
{
    const auto next = phase + oneFrame < end ? phase + oneFrame : looping ? start : phase;
    return Interpolation::between (frames[getFrame (phase)], frames[getFrame (next)], phase);
}

int Playhead::read (VoicePitch& pitch, float* output, int count) noexcept
{
    int glided = 0;

    if (pitch.isGliding())
    {
        // The curve is passed by value, so the pitch itself moves on only in the next step, by the
        // number of samples really written.
        glided = readGliding (pitch.getCurve(), output, std::min (count, pitch.getSamplesLeft()));
        pitch.advance (glided);
    }

    return glided + readSteady (pitch.getTargetRatio(), output + glided, count - glided);
}

int Playhead::readSteady (double ratio, float* output, int count) noexcept
{
    const auto step = toPhase (ratio);
    const auto lastFrame = end - oneFrame;
    int done = 0;

    // Everything before the last frame is one run for the fast loop. Only that frame's neighbour lies elsewhere.
    while (done < count && wrap())
    {
        auto run = 1;

        if (position < lastFrame)
        {
            // The division rounds up to count the places before the last frame. From frame 10 with
            // a step of 3 and the last frame at 20, these are 10, 13, 16 and 19, so a run of 4.
            run = static_cast<int> (std::min<Phase> (count - done, (lastFrame - position + step - 1) / step));
            Interpolation::read (frames, position, step, output + done, run);
        }
        else
        {
            output[done] = interpolate (position);
        }

        position += run * step;
        done += run;
    }

    return done;
}

int Playhead::readGliding (GlideCurve curve, float* output, int count) noexcept
{
    int done = 0;

    // The step changes with every sample, so each one is wrapped and interpolated on its own.
    for (; done < count && wrap(); ++done)
    {
        output[done] = interpolate (position);
        position += toPhase (curve.next());
    }

    return done;
}

} // namespace Orvane
