#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

namespace Orvane
{

/** Lets a control's owner take its mouse handling over, for instance to move it around a layout. */
struct MouseHooks
{
    /** True keeps the press from the control. */
    std::function<bool (const juce::MouseEvent&)> onMouseDownHook;
    std::function<void (const juce::MouseEvent&)> onMouseDragHook;
    std::function<void (const juce::MouseEvent&)> onMouseUpHook;

protected:
    bool hookTakesPress (const juce::MouseEvent& event) const { return onMouseDownHook && onMouseDownHook (event); }

    /** These two return whether there was a hook to run. */
    bool runDragHook (const juce::MouseEvent& event) const { return run (onMouseDragHook, event); }
    bool runUpHook (const juce::MouseEvent& event) const { return run (onMouseUpHook, event); }

private:
    static bool run (const std::function<void (const juce::MouseEvent&)>& hook, const juce::MouseEvent& event)
    {
        if (! hook)
            return false;

        hook (event);
        return true;
    }
};

/** A control whose gestures each belong wholly to it or to its hooks, as the down hook decides. */
template <typename Control>
class WithMouseHooks : public Control, public MouseHooks
{
public:
    void mouseDown (const juce::MouseEvent& event) override
    {
        takenByHook = hookTakesPress (event);

        if (! takenByHook)
            Control::mouseDown (event);
    }

    void mouseDrag (const juce::MouseEvent& event) override
    {
        if (takenByHook)
            runDragHook (event);
        else
            Control::mouseDrag (event);
    }

    void mouseUp (const juce::MouseEvent& event) override
    {
        if (std::exchange (takenByHook, false))
            runUpHook (event);
        else
            Control::mouseUp (event);
    }

private:
    bool takenByHook = false;
};

} // namespace Orvane
