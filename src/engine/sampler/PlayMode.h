#pragma once

#include <array>

namespace Orvane
{

/** How the engine answers overlapping keys. The values are the choice indices of the "playMode" parameter. */
enum class PlayMode
{
    poly,      /**< Every key has a voice of its own. */
    mono,      /**< A new key cuts the sounding note off. */
    monoGlide, /**< As mono, with the pitch gliding over from the last note. */
    legato     /**< A new key moves the sounding note without starting it again. */
};

inline constexpr std::array playModeNames { "Poly", "Mono", "Mono Glide", "Legato" };

} // namespace Orvane
