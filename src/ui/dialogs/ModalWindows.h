#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps the windows of the modal components stacked in the order in which they were opened: the last one in front,
    with the keyboard focus, and each of the others just behind the one that it opened.

    JUCE restacks them whenever one closes, or the user clicks a window that they block. On X11 it then puts each one
    in front of the window that it should lie behind, and where no window manager runs it raises none. Here, on X11,
    the innermost is raised and the others are stacked just behind it in turn; a window manager that restacks them
    later finds them put back in order within a quarter of a second.
*/
namespace Orvane::ModalWindows
{

/** Stacks them again. Message thread. */
void bringToFront();

/** While one lives, a click on a window that a modal one blocks, a change of focus or a window manager leaves the
    order as it should be. Every window that the plug-in opens holds one.
*/
class Watch
{
public:
    Watch();
    ~Watch();

private:
    class Watcher;
    juce::SharedResourcePointer<Watcher> watcher;

    JUCE_DECLARE_NON_COPYABLE (Watch)
};

} // namespace Orvane::ModalWindows
