#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the combo boxes of both look-and-feels are drawn from, in the colours that the box carries. */
namespace Orvane::ComboBoxDrawing
{

void drawBody (juce::Graphics&, const juce::ComboBox&, juce::Rectangle<int> bounds, float borderWidth);
void drawArrow (juce::Graphics&, const juce::ComboBox&, juce::Rectangle<int> buttonArea);

} // namespace Orvane::ComboBoxDrawing
