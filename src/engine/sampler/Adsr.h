#pragma once

namespace Orvane
{

/** The settings of the voices' envelope. */
struct Adsr
{
    float attack = 0.001f;  // seconds
    float decay = 5.0f;     // seconds
    float sustain = 1.0f;   // level, 0 to 1
    float release = 0.001f; // seconds

    bool operator== (const Adsr&) const = default;
};

} // namespace Orvane
