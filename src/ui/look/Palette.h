#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the user interface: dark grey with gold accents. */
namespace Orvane::Palette
{

inline const juce::Colour gold { 0xffc9a227 };          // arcs, toggled buttons, selections, borders of controls
inline const juce::Colour lightGold { 0xffe8c547 };     // navigation arrows, the visual EQ's accent
inline const juce::Colour background { 0xff1a1a1a };    // windows, unselected tabs, text on gold
inline const juce::Colour control { 0xff3a3a3a };       // buttons, knob bodies, slider tracks, scroll bar thumbs
inline const juce::Colour panel { 0xff2a2a2a };         // combo boxes, lists, menus, selected tabs
inline const juce::Colour error { 0xffcc4444 };         // failures and destructive actions
inline const juce::Colour charcoal { 0xff333333 };      // spare
inline const juce::Colour brass { 0xffc9a227 };         // spare
inline const juce::Colour skyBlue { 0xff4a9fd4 };       // spare
inline const juce::Colour seaGreen { 0xff3d8b6e };      // spare
inline const juce::Colour steelBlue { 0xff2d6b8e };     // spare
inline const juce::Colour mossGreen { 0xff4a7c59 };     // spare
inline const juce::Colour ochre { 0xffc9a227 };         // spare
inline const juce::Colour border { 0xff4a4a4a };        // borders and outlines
inline const juce::Colour success { 0xff44aa66 };       // what went well
inline const juce::Colour faintText { 0xff606060 };     // disabled or faint text
inline const juce::Colour text { 0xffe0e0e0 };          // primary text
inline const juce::Colour secondaryText { 0xff909090 }; // secondary text, inactive tabs
inline const juce::Colour paleBlue { 0xff5a9fd4 };      // spare

} // namespace Orvane::Palette
