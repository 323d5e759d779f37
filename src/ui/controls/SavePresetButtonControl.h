#pragma once

#include "ui/controls/MouseHooks.h"
#include "ui/controls/SkinnedButton.h"

namespace Orvane
{

/** The push button that saves the preset, shows the About dialog or applies a mix profile. */
class SavePresetButtonControl : public SkinnedButton, public MouseHooks
{
public:
    using Style = Face;

    SavePresetButtonControl();

    static Style makeStyle (const Widget& widget);

    /** Drops the skin. */
    void setStyle (const Style& style);
    void configure (const juce::Image& image, const Widget& widget);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
};

} // namespace Orvane
