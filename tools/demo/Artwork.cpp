/*
 * Paints the demo's images in code: strips of control frames, the background and the cover of a
 * pack. Each skin pairs a frame size and count with a painter, and Skin::draw() stacks the frames
 * from top to bottom, giving the painter a value that runs from 0 to 1. The painters share small
 * helpers for strokes, arcs, lines and plates. Nothing clips a painter to its frame, so it has to
 * keep within the area it is given.
 */
#include "Artwork.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane::Demo
{
namespace
{

using Area = juce::Rectangle<float>;

// The image starts out transparent, and the software type keeps its pixels in ordinary memory on
// every platform.
juce::Image makeImage (int width, int height)
{
    return { juce::Image::ARGB, width, height, true, juce::SoftwareImageType() };
}

void stroke (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.strokePath (path, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

// Angles are in radians, clockwise from the top.
juce::Path makeArc (Area area, float fromAngle, float toAngle)
{
    juce::Path arc;
    arc.addArc (area.getX(), area.getY(), area.getWidth(), area.getHeight(), fromAngle, toAngle, true);
    return arc;
}

juce::Path makeLine (juce::Point<float> from, juce::Point<float> to)
{
    juce::Path line;
    line.startNewSubPath (from);
    line.lineTo (to);
    return line;
}

/** A rounded plate, lit from above. */
void paintPlate (juce::Graphics& g, Area area, float corner, juce::Colour colour, float relief)
{
    g.setColour (juce::Colours::black.withAlpha (0.4f));
    g.fillRoundedRectangle (area.translated (0.0f, 1.5f), corner);
    g.setGradientFill (juce::ColourGradient::vertical (colour.brighter (relief), colour.darker (relief), area));
    g.fillRoundedRectangle (area, corner);
    g.setGradientFill (juce::ColourGradient::vertical (colour.brighter (0.12f + relief), colour, area));
    // The outline is 1 wide and centred on its path, so half a unit of inset keeps it inside the
    // plate.
    g.drawRoundedRectangle (area.reduced (0.5f), corner - 0.5f, 1.0f);
}

void paintKnobFrom (juce::Graphics& g, Area area, float value, float restValue)
{
    const auto angleOf = [] (float v) { return juce::degreesToRadians (270.0f * (v - 0.5f)); };
    const auto pointerAt = [&] (float radius)
    { return area.getCentre().getPointOnCircumference (radius, angleOf (value)); };
    // In a frame of 48 the inset leaves room for the ring's stroke, and the cap gets a radius of
    // 16, within which the pointer runs from 6 to 13.
    const auto ring = area.reduced (2.5f);
    const auto cap = area.reduced (8.0f);

    stroke (g, makeArc (ring, angleOf (0.0f), angleOf (1.0f)), Colour::well, 3.0f);
    stroke (g, makeArc (ring, angleOf (restValue), angleOf (value)), Colour::amber, 2.5f);
    paintPlate (g, cap, cap.getWidth() / 2.0f, Colour::edge, 0.14f);
    stroke (g, makeLine (pointerAt (6.0f), pointerAt (13.0f)), Colour::text, 2.0f);
}

void paintKnob (juce::Graphics& g, Area area, float value)
{
    paintKnobFrom (g, area, value, 0.0f);
}

void paintCentredKnob (juce::Graphics& g, Area area, float value)
{
    paintKnobFrom (g, area, value, 0.5f);
}

void paintFader (juce::Graphics& g, Area area, float value)
{
    // The thumb is 14 high and reaches 7 beyond its centre, so an inset of 9 keeps it in the frame
    // at both ends.
    const auto travel = area.reduced (0.0f, 9.0f);
    const auto pointAt = [&] (float v) { return travel.getRelativePoint (0.5f, 1.0f - v); };

    g.setColour (Colour::edge);

    // Nine ticks, with the longer ones at the bottom, middle and top.
    for (int tick = 0; tick <= 8; ++tick)
        g.fillRect (Area (tick % 4 == 0 ? 22.0f : 14.0f, 1.0f).withCentre (pointAt (static_cast<float> (tick) / 8.0f)));

    stroke (g, makeLine (pointAt (0.0f), pointAt (1.0f)), Colour::well, 5.0f);

    const auto thumb = Area (24.0f, 14.0f).withCentre (pointAt (value));
    paintPlate (g, thumb, 3.0f, Colour::edge.brighter (0.05f), 0.14f);
    g.setColour (Colour::amber);
    g.fillRoundedRectangle (thumb.withSizeKeepingCentre (16.0f, 2.0f), 1.0f);
}

/** The level is linear; the lamps are 2 dB apart. */
void paintMeter (juce::Graphics& g, Area area, float level)
{
    constexpr int numLamps = 20;

    g.setColour (Colour::well);
    g.fillRoundedRectangle (area, 2.0f);

    auto column = area.reduced (2.0f);
    const auto lampHeight = column.getHeight() / numLamps;

    for (int lamp = 1; lamp <= numLamps; ++lamp)
    {
        // Each lamp lights 1 dB below its mark: the top one at -1 dB, the lowest at 2 * (1 - 20) -
        // 1 = -39 dB, a gain of about 0.011. A level of 2/99, about -34 dB, lights three lamps,
        // and a level of 0 none.
        const auto lit = level >= juce::Decibels::decibelsToGain (2.0f * static_cast<float> (lamp - numLamps) - 1.0f);
        g.setColour ((lamp == numLamps ? Colour::alarm : Colour::amber).withAlpha (lit ? 1.0f : 0.1f));
        // Every lamp is cut off the bottom of what is left of the column, so lamp 1 is the lowest.
        g.fillRect (column.removeFromBottom (lampHeight).reduced (0.0f, 0.75f));
    }
}

void paintPower (juce::Graphics& g, Area area, float bypassed)
{
    const auto symbol = area.withSizeKeepingCentre (10.0f, 10.0f);

    // The arc leaves a gap of 84 degrees around the top, through which the stem passes.
    auto path = makeArc (symbol, juce::degreesToRadians (42.0f), juce::degreesToRadians (318.0f));
    path.addPath (makeLine (symbol.getCentre(), symbol.getRelativePoint (0.5f, -0.1f)));

    // A wide, faint stroke below the sharp one makes the glow. It fades to nothing when bypassed
    // is 1.
    stroke (g, path, Colour::amber.withAlpha (0.16f * (1.0f - bypassed)), 4.5f);
    stroke (g, path, Colour::amber.interpolatedWith (Colour::caption.darker (0.7f), bypassed), 1.5f);
}

void paintPad (juce::Graphics& g, Area area, float lit)
{
    paintPlate (g, area.reduced (1.0f, 2.0f), 6.0f, Colour::control.interpolatedWith (Colour::amber, lit), 0.08f);
    g.setColour (Colour::amber.withAlpha (0.7f));
    // The area is this function's own copy, so cutting it here does not affect the caller.
    g.fillRoundedRectangle (area.removeFromBottom (20.0f).withSizeKeepingCentre (18.0f, 2.0f), 1.0f);
}

void paintWordmark (juce::Graphics& g, Area area)
{
    // R, V, A, N and E on a grid 20 high; the O is a ring around a dot.
    juce::Path letters;
    letters.restoreFromString ("m 31 20 l 31 0 l 39 0 c 47 0 47 11 39 11 l 31 11 m 39 11 l 45 20 "
                               "m 53 0 l 62 20 l 71 0 m 74 20 l 83 0 l 92 20 m 101 20 l 101 0 l 116 20 l 116 0 "
                               "m 140 0 l 127 0 l 127 20 l 140 20 m 127 10 l 138 10");

    const auto ring = area.withSize (20.0f, 20.0f);
    // The letters are drawn from the origin, so they are moved to where the ring already stands.
    letters.applyTransform (juce::AffineTransform::translation (area.getPosition()));
    stroke (g, letters, Colour::text, 2.0f);

    g.setColour (Colour::amber);
    g.drawEllipse (ring, 2.4f);
    g.fillEllipse (ring.reduced (7.0f));
}

} // namespace

// An odd number of frames gives one that falls exactly in the middle: frame 32 of 65 is 32 / 64 =
// 0.5, where the centred knob shows no arc. The fader's 49 frames do the same, and the skins with
// 2 frames have just the values 0 and 1.
const Skin Skins::knob { "Knob", 48, 48, 65, paintKnob };
const Skin Skins::centredKnob { "CentredKnob", 48, 48, 65, paintCentredKnob };
const Skin Skins::fader { "Fader", 28, 116, 49, paintFader };
const Skin Skins::meter { "Meter", 10, 116, 100, paintMeter };
const Skin Skins::power { "Power", 22, 22, 2, paintPower };
const Skin Skins::pad { "Pad", 56, 50, 2, paintPad };

// The strip has twice the skin's size in both directions, while the painters go on working in the
// skin's own units. The knob's strip is 96 by 48 * 2 * 65 = 6240 pixels. A skin needs at least two
// frames, since the value is divided by their number less one.
juce::Image Skin::draw() const
{
    constexpr int density = 2;

    auto strip = makeImage (width * density, height * density * numFrames);
    juce::Graphics g (strip);
    g.addTransform (juce::AffineTransform::scale (density));

    for (int frame = 0; frame < numFrames; ++frame)
        paintFrame (g, juce::Rectangle (0, frame * height, width, height).toFloat(),
                    static_cast<float> (frame) / static_cast<float> (numFrames - 1));

    return strip;
}

juce::Image drawBackground (juce::Rectangle<int> canvas, const std::vector<juce::Rectangle<int>>& panels)
{
    auto image = makeImage (canvas.getWidth(), canvas.getHeight());
    juce::Graphics g (image);
    g.fillAll (Colour::chassis);

    auto header = canvas.toFloat().removeFromTop (headerHeight);
    g.setGradientFill (
        juce::ColourGradient::vertical (Colour::panel.brighter (0.03f), Colour::panel.darker (0.25f), header));
    g.fillRect (header);
    paintWordmark (g, header.reduced (28.0f, 22.0f));
    g.setGradientFill (juce::ColourGradient::horizontal (Colour::amber, Colour::edge, header));
    // Takes the lowest unit of the header for a line that fades from amber on the left, over the
    // gradient already painted.
    g.fillRect (header.removeFromBottom (1.0f));

    for (const auto& panel : panels)
    {
        paintPlate (g, panel.toFloat(), 7.0f, Colour::panel, 0.015f);
        g.setColour (Colour::chassis.withAlpha (0.7f));
        // A line one unit high closes the title strip of the panel, set in by 1 at the sides to
        // spare the plate's outline.
        g.fillRect (panel.withHeight (panelTitleHeight).reduced (1, 0).removeFromBottom (1));
    }

    return image;
}

/** A moon over water. */
juce::Image drawPackCover()
{
    auto image = makeImage (256, 256);
    juce::Graphics g (image);
    auto area = image.getBounds().toFloat();

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::midnightblue, Colour::chassis, area));
    g.fillAll();
    g.setColour (Colour::amber);
    // Cutting off the top 160 centres the moon at a height of 80 and leaves the lower 96 for the
    // water.
    g.fillEllipse (area.removeFromTop (160.0f).withSizeKeepingCentre (92.0f, 92.0f));

    // The ripples go down in steps of 15 and shrink as they fade: the first is 110 wide with an
    // alpha of 0.7, the last 22 wide with 0.14. Together they take 75 of the 96 that are left.
    for (int ripple = 5; ripple > 0; --ripple)
    {
        g.setColour (Colour::amber.withAlpha (0.14f * static_cast<float> (ripple)));
        g.fillRect (area.removeFromTop (15.0f).withSizeKeepingCentre (22.0f * static_cast<float> (ripple), 3.0f));
    }

    return image;
}

} // namespace Orvane::Demo
