/*
 * Paints a combo box in two independent steps, body and arrow, so that a look-and-feel can leave
 * the arrow out.
 */
#include "ui/look/ComboBoxDrawing.h"

#include "ui/look/LineWidth.h"

namespace Orvane::ComboBoxDrawing
{

void drawBody (juce::Graphics& g, const juce::ComboBox& box, juce::Rectangle<int> bounds, float borderWidth)
{
    constexpr float cornerSize = 4.0f;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRect (bounds);

    if (borderWidth > 0.0f)
    {
        g.setColour (box.findColour (juce::ComboBox::outlineColourId));
        g.drawRoundedRectangle (bounds.toFloat().reduced (0.5f), cornerSize, limitLineWidth (borderWidth));
    }
}

void drawArrow (juce::Graphics& g, const juce::ComboBox& box, juce::Rectangle<int> buttonArea)
{
    const auto centre = buttonArea.reduced (6).toFloat().getCentre();

    juce::Path arrow;
    // Points down, 9 pixels wide and 6 high whatever the size of the button area, which only
    // decides the position.
    arrow.addTriangle (centre.translated (-4.5f, -2.5f), centre.translated (4.5f, -2.5f),
                       centre.translated (0.0f, 3.5f));

    g.setColour (box.findColour (juce::ComboBox::arrowColourId));
    g.fillPath (arrow);
}

} // namespace Orvane::ComboBoxDrawing
