#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** The mouse handling of a push button: a press that is released inside the control is a click. */
class PushControl : public juce::Component
{
public:
    std::function<void()> onClick;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    bool isHovered() const noexcept { return hovered; }
    bool isPressed() const noexcept { return pressed; }
    void setPressed (bool shouldBePressed);

private:
    bool hovered = false;
    bool pressed = false;
};

} // namespace Orvane
