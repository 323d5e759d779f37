#include "ui/controls/ProcessStatusDisplay.h"

#include "ui/look/Fonts.h"

namespace Orvane
{

ProcessStatusDisplay::ProcessStatusDisplay()
{
    setInterceptsMouseClicks (false, false);
}

void ProcessStatusDisplay::configure (const Widget& widget)
{
    textColour = widget.comboTextColour;
    centred = widget.comboCentredText;
    fontSize = widget.labelFontSize;
    status = widget.label;
    repaint();
}

void ProcessStatusDisplay::setStatus (const juce::String& newStatus)
{
    if (std::exchange (status, newStatus) != newStatus)
        repaint();
}

void ProcessStatusDisplay::setProgress (float newProgress)
{
    constexpr float smallestChange = 0.002f;
    newProgress = newProgress >= 0.0f ? juce::jmin (newProgress, 1.0f) : noProgress;

    if (std::abs (newProgress - progress) < smallestChange)
        return;

    progress = newProgress;
    repaint();
}

void ProcessStatusDisplay::paint (juce::Graphics& g)
{
    auto area = getLocalBounds().toFloat().reduced (2.0f);
    const auto hasBar = progress >= 0.0f;
    const auto textHeight = hasBar ? juce::jmax (area.getHeight() - 6.0f, 12.0f) : area.getHeight();

    g.setColour (textColour);
    g.setFont (Fonts::forLabel (fontSize, defaultFontSize));
    g.drawFittedText (status, juce::Rectangle (area).removeFromTop (textHeight).toNearestInt(),
                      centred ? juce::Justification::centred : juce::Justification::centredLeft, 2);

    if (hasBar)
        paintProgressBar (g, area.removeFromBottom (4.0f));
}

void ProcessStatusDisplay::paintProgressBar (juce::Graphics& g, juce::Rectangle<float> track) const
{
    constexpr float cornerSize = 2.0f;

    g.setColour (Palette::background.withAlpha (0.85f));
    g.fillRoundedRectangle (track, cornerSize);
    g.setColour (Palette::gold);
    g.fillRoundedRectangle (track.withWidth (progress * track.getWidth()), cornerSize);
}

} // namespace Orvane
