/*
 * Shows a level as a frame of a skin or, without a valid one, as a bar. setLevel limits and stores
 * the level and decides whether to repaint; paint works from the stored level alone.
 */
#include "ui/controls/FilmstripVuMeter.h"

#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

constexpr float smallestChange = 0.001f;
constexpr float lowestLevelWithBar = 0.0005f;

} // namespace

FilmstripVuMeter::FilmstripVuMeter()
{
    setInterceptsMouseClicks (false, false);
    setPaintingIsUnclipped (true);
}

void FilmstripVuMeter::configure (const juce::Image& image, const Widget& widget)
{
    skin = { image, FilmstripLayout::fromWidget (image, widget) };
    vertical = widget.vuMeterVertical;
    barColour = widget.colour;
    backgroundColour = widget.comboBorderColour;
    lastFrame = -1;
    repaint();
}

void FilmstripVuMeter::setLevel (float newLevel)
{
    newLevel = limit (0.0f, 1.0f, newLevel);

    // Compared with the last stored level, so slow drift still adds up: from 0.5, 0.5004 and
    // 0.5008 are dropped and 0.5012 is taken.
    if (std::abs (newLevel - level) < smallestChange)
        return;

    level = newLevel;

    // The exchange stands first so that lastFrame is updated either way. A bar has no frames to
    // compare and repaints for each stored change.
    if (const auto frame = skin.getFrameAt (level); std::exchange (lastFrame, frame) != frame || ! skin.isValid())
        repaint();
}

void FilmstripVuMeter::paint (juce::Graphics& g)
{
    if (skin.isValid())
        skin.drawFrame (g, getLocalBounds(), skin.getFrameAt (level));
    else
        paintWithoutImage (g);
}

void FilmstripVuMeter::paintWithoutImage (juce::Graphics& g) const
{
    constexpr float cornerSize = 3.0f;
    const auto body = getLocalBounds().toFloat().reduced (1.0f);

    g.setColour (backgroundColour);
    g.fillRoundedRectangle (body, cornerSize);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.drawRoundedRectangle (body, cornerSize, 1.0f);

    if (auto inner = body.reduced (2.0f); ! inner.isEmpty() && level > lowestLevelWithBar)
    {
        g.setColour (barColour);
        // At level 0.25 an inner height of 40 gives a bar of 10.
        g.fillRoundedRectangle (vertical ? inner.removeFromBottom (level * inner.getHeight())
                                         : inner.removeFromLeft (level * inner.getWidth()),
                                1.8f);
    }
}

} // namespace Orvane
