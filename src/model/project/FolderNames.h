#pragma once

/** The sub-folders that bundles, projects, packs and the session have in common. */
namespace Orvane::FolderNames
{

inline constexpr auto samples = "Samples";
inline constexpr auto presets = "Presets";
inline constexpr auto midi = "Midi";

} // namespace Orvane::FolderNames
