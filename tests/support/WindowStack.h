#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the display server shows of the windows, which may differ from what JUCE believes. */
namespace Orvane::Testing
{

/** Whether the order of windows can be read here: on X11 only. */
bool canReadWindowOrder();

/** The titles of the visible windows that take clicks, front first, as the display server stacks them. A window
    without a name is known by its first label, such as a dialog's title. Empty where canReadWindowOrder() is false.
*/
juce::StringArray listWindowsFrontToBack();

/** Whether the display server sends the keys to this window. */
bool hasKeyboardFocus (const juce::Component& window);

/** Saves the screen as a PNG file into the folder that the variable ORVANE_SCREENSHOTS names, if it names one. */
void saveScreenshot (const juce::String& name);

} // namespace Orvane::Testing
