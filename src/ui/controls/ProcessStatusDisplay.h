#pragma once

#include "model/layout/Widget.h"
#include "ui/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** A line of status text, with a thin progress bar under it while there is progress to show. */
class ProcessStatusDisplay : public juce::Component
{
public:
    static constexpr float noProgress = -1.0f;

    ProcessStatusDisplay();

    void configure (const Widget& widget);

    void setStatus (const juce::String& newStatus);
    const juce::String& getStatus() const noexcept { return status; }

    /** From 0 to 1; anything negative hides the bar. */
    void setProgress (float newProgress);

    void paint (juce::Graphics&) override;

private:
    void paintProgressBar (juce::Graphics&, juce::Rectangle<float> track) const;

    static constexpr float defaultFontSize = 13.0f;

    juce::String status;
    float progress = noProgress;
    juce::Colour textColour = Palette::text;
    bool centred = true;
    float fontSize = defaultFontSize;
};

} // namespace Orvane
