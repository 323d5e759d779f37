#pragma once

#include <cstdint>

/** The voices' inner loop: reading a sample at a steady pitch with linear interpolation. Any thread. */
namespace Orvane::Interpolation
{

/** A place in a sample in fixed point: the frame in the upper 32 bits, the way to the next frame in the lower 32.
    Moving on is one exact addition, and finding the frame one shift.
*/
using Phase = std::int64_t;

inline constexpr int fractionBits = 32;
inline constexpr Phase oneFrame = Phase { 1 } << fractionBits;

/** A float holds 24 of the fraction's bits. */
inline constexpr int droppedBits = fractionBits - 24;
inline constexpr float fractionScale = 1.0f / (1 << 24);

constexpr Phase toPhase (double frames) noexcept
{
    return static_cast<Phase> (frames * oneFrame + 0.5); // NOLINT(bugprone-incorrect-roundings): never negative
}

constexpr Phase getFrame (Phase phase) noexcept
{
    return phase >> fractionBits;
}

/** The value between a frame and the one after it, at the phase's fraction. */
constexpr float between (float here, float next, Phase phase) noexcept
{
    return here
         + (next - here) * (static_cast<float> (static_cast<std::uint32_t> (phase) >> droppedBits) * fractionScale);
}

/** Writes the values at phase, phase + step and so on. It checks no bounds, and so has no branches: the caller sees
    to it that each of those places has a frame after it.
*/
void read (const float* frames, Phase phase, Phase step, float* output, int count) noexcept;

} // namespace Orvane::Interpolation
