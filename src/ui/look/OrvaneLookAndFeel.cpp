/*
 * Paints JUCE's standard controls in the colours of the palette. The constructor registers a
 * default for each colour id, and JUCE calls the draw methods whenever a control repaints; they
 * keep nothing between calls. Linear sliders and combo boxes look most of their colours up through
 * the control, so a colour set on one control takes effect there. Knobs, tabs and menu backgrounds
 * take theirs straight from the palette, and such a setting does not reach them.
 */
#include "ui/look/OrvaneLookAndFeel.h"

#include "ui/look/ComboBoxDrawing.h"
#include "ui/look/Fonts.h"
#include "ui/look/Palette.h"

namespace Orvane
{

OrvaneLookAndFeel::OrvaneLookAndFeel()
{
    // Pairs of colour id and default. A component that has no colour of its own for an id finds
    // the one registered here through findColour.
    const std::pair<int, juce::Colour> scheme[] {
        { juce::ResizableWindow::backgroundColourId, Palette::background },
        { juce::DocumentWindow::textColourId, Palette::text },
        { juce::TextButton::buttonColourId, Palette::control },
        { juce::TextButton::buttonOnColourId, Palette::gold },
        { juce::TextButton::textColourOffId, Palette::text },
        { juce::TextButton::textColourOnId, Palette::background },
        { juce::Slider::thumbColourId, Palette::gold },
        { juce::Slider::trackColourId, Palette::control },
        { juce::Slider::backgroundColourId, Palette::panel },
        { juce::Label::textColourId, Palette::text },
        { juce::ComboBox::backgroundColourId, Palette::panel },
        { juce::ComboBox::textColourId, Palette::text },
        { juce::PopupMenu::backgroundColourId, Palette::panel },
        { juce::PopupMenu::textColourId, Palette::text },
        { juce::PopupMenu::highlightedBackgroundColourId, Palette::gold },
        { juce::TabbedComponent::backgroundColourId, Palette::background },
        { juce::TabbedComponent::outlineColourId, Palette::border },
        { juce::ListBox::backgroundColourId, Palette::panel },
        { juce::ListBox::textColourId, Palette::text },
        { juce::ScrollBar::thumbColourId, Palette::control },
        { juce::ProgressBar::backgroundColourId, Palette::panel },
        { juce::ProgressBar::foregroundColourId, Palette::gold },
    };

    for (const auto& [id, colour] : scheme)
        setColour (id, colour);
}

void OrvaneLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& colour,
                                              bool isHighlighted, bool isDown)
{
    constexpr float cornerSize = 4.0f;
    const auto area = button.getLocalBounds().toFloat().reduced (1.0f);
    // Almost opaque counts as solid. A more transparent button does not turn gold when toggled and
    // gets no border, so it can lie over artwork without hiding it.
    const auto isSolid = colour.getAlpha() >= 250;

    // Toggled is tested first, so a solid button that is on stays gold while it is pressed or
    // hovered over.
    if (isSolid && button.getToggleState())
        g.setColour (Palette::gold);
    else if (isDown)
        g.setColour (colour.darker (0.15f));
    else
        g.setColour (isHighlighted ? colour.brighter (0.08f) : colour);

    g.fillRoundedRectangle (area, cornerSize);

    // Tests the colour passed in, not the one just drawn. JUCE's TextButton passes its "on" colour
    // while toggled, which is gold by default here, so such a button has no border.
    if (isSolid && colour != Palette::gold && colour != Palette::lightGold)
    {
        g.setColour (Palette::border);
        g.drawRoundedRectangle (area, cornerSize, 1.0f);
    }
}

void OrvaneLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (Palette::panel);
    g.setColour (Palette::border);
    g.drawRect (0, 0, width, height);
}

void OrvaneLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                      int buttonWidth, int buttonHeight, juce::ComboBox& box)
{
    // The text is not drawn here, because JUCE's combo box shows it in a label of its own.
    ComboBoxDrawing::drawBody (g, box, { width, height }, 1.5f);
    ComboBoxDrawing::drawArrow (g, box, { buttonX, buttonY, buttonWidth, buttonHeight });
}

// The two unnamed parameters are the positions of the outer thumbs, which matter only to sliders
// with more than one value. Those styles are drawn here as if they had one thumb.
void OrvaneLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position, float,
                                          float, juce::Slider::SliderStyle style, juce::Slider& slider)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    const auto isVertical = style == juce::Slider::LinearVertical || style == juce::Slider::LinearBarVertical;
    const auto alpha = slider.isEnabled() ? 1.0f : 0.4f;
    const auto thumbColour = slider.findColour (juce::Slider::thumbColourId);
    // The thumb follows the narrow side of the slider within limits: 20 pixels give a radius of 9
    // and a track 4.95 thick, while 10 pixels would give 4.5 and are raised to 6, with the track
    // at its minimum of 4.
    const auto radius = juce::jlimit (6.0f, 10.0f, 0.45f * (isVertical ? area.getWidth() : area.getHeight()));
    const auto thickness = juce::jmax (4.0f, 0.55f * radius);

    // The track is shorter than the area by one radius at each end, which leaves room for half a
    // thumb there.
    const auto track = isVertical ? area.withSizeKeepingCentre (thickness, area.getHeight()).reduced (0.0f, radius)
                                  : area.withSizeKeepingCentre (area.getWidth(), thickness).reduced (radius, 0.0f);
    // A vertical slider is filled from the thumb down to the bottom, a horizontal one from the
    // left end to the thumb. With the track starting at 9, a position of 50 fills 41 pixels; a
    // position left of the track would give a negative width, hence the lower limit of 0.
    const auto valuePart =
        isVertical ? track.withTop (position) : track.withWidth (juce::jmax (0.0f, position - track.getX()));
    const auto thumbCentre = isVertical ? area.getCentre().withY (position) : area.getCentre().withX (position);
    const auto thumb = juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (thumbCentre);

    // Each colour below is scaled by alpha, so a disabled slider fades as a whole.
    g.setColour (slider.findColour (juce::Slider::trackColourId).withMultipliedAlpha (alpha));
    g.fillRoundedRectangle (track, thickness / 2.0f);
    g.setColour (thumbColour.withMultipliedAlpha (0.85f * alpha));
    g.fillRoundedRectangle (valuePart, thickness / 2.0f);
    g.setColour (thumbColour.withMultipliedAlpha (alpha));
    g.fillEllipse (thumb);
    g.setColour (Palette::background.withAlpha (0.45f * alpha));
    g.drawEllipse (thumb, 1.0f);
}

void OrvaneLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion,
                                          float startAngle, float endAngle, juce::Slider&)
{
    // The inset leaves room for the arc, whose line is 3 pixels wide and centred on the edge, so
    // it reaches 1.5 pixels beyond the body.
    const auto body = juce::Rectangle (x, y, width, height).toFloat().reduced (4.0f);
    const auto centre = body.getCentre();
    const auto radius = juce::jmin (body.getWidth(), body.getHeight()) / 2.0f;
    const auto angle = juce::jmap (proportion, startAngle, endAngle);

    g.setColour (Palette::control);
    g.fillEllipse (body);

    // At the minimum the arc has no length, and its rounded ends could still leave a gold dot.
    if (proportion > 0.0f)
    {
        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, startAngle, angle, true);
        g.setColour (Palette::gold);
        g.strokePath (arc, { 3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }

    juce::Path pointer;
    // Drawn around the origin and pointing up, which is angle 0 for the arc as well. With a radius
    // of 30 it runs from 26 down to 8 pixels from the centre.
    pointer.addRectangle (-1.25f, 4.0f - radius, 2.5f, 0.6f * radius);
    g.setColour (Palette::text);
    // The rotation has to come before the move, since it turns around the origin.
    g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (centre));
}

void OrvaneLookAndFeel::drawTabButton (juce::TabBarButton& tab, juce::Graphics& g, bool isHighlighted, bool)
{
    const auto area = tab.getActiveArea();
    const auto isSelected = tab.getToggleState();

    g.setColour (isSelected ? Palette::panel : Palette::background);
    g.fillRect (area);

    if (isSelected)
    {
        g.setColour (Palette::gold);
        // removeFromBottom shrinks the rectangle it is called on, so it works on a copy and the
        // text below is still centred in the whole area.
        g.fillRect (juce::Rectangle (area).removeFromBottom (2));
    }

    g.setColour (isSelected || isHighlighted ? Palette::text : Palette::secondaryText);
    g.setFont (tabButtonFont());
    g.drawText (tab.getButtonText(), area, juce::Justification::centred, true);
}

// A free function, so code that has no look-and-feel at hand can measure or draw with the same
// font as the tabs.
juce::Font tabButtonFont()
{
    return Fonts::plain (13.0f);
}

} // namespace Orvane
