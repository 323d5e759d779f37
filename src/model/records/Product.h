#pragma once

/** How the product signs what it writes. */
namespace Orvane::Product
{

inline constexpr auto manufacturer = "KQ ORVANE";
inline constexpr auto version = "1.28";

} // namespace Orvane::Product
