#pragma once

#include <algorithm>
#include <array>

/** The note values that a tempo-synced delay can have. "delaySyncDiv" is an index into the table. */
namespace Orvane::DelayDivisions
{

struct Division
{
    const char* name;
    float beats;
};

inline constexpr std::array<Division, 8> table { {
    { "1/2", 2.0f },
    { "1/4", 1.0f },
    { "1/4.", 1.5f },
    { "1/4T", 2.0f / 3.0f },
    { "1/8", 0.5f },
    { "1/8.", 0.75f },
    { "1/8T", 1.0f / 3.0f },
    { "1/16", 0.25f },
} };

inline constexpr int count = static_cast<int> (table.size());
inline constexpr int defaultIndex = 4;

inline constexpr float shortestSeconds = 0.01f;
inline constexpr float longestSeconds = 4.0f;

/** A tempo at or below slowestBpm is not believed; fallbackBpm serves where none is known. */
inline constexpr float slowestBpm = 20.0f;
inline constexpr float fallbackBpm = 120.0f;

constexpr int clampIndex (int index) noexcept
{
    return std::clamp (index, 0, count - 1);
}

/** How long a division lasts at a tempo, within the range of the delay time parameter. */
constexpr float getSeconds (int index, float bpm) noexcept
{
    const auto beats = table[static_cast<size_t> (clampIndex (index))].beats;
    return std::clamp (beats * 60.0f / bpm, shortestSeconds, longestSeconds);
}

} // namespace Orvane::DelayDivisions
