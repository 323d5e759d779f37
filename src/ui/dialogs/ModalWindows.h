#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps the windows of the modal components stacked in the order in which they were opened: the last one in front,
    with the keyboard focus, and each of the others just behind the one that it opened.

    JUCE restacks them whenever one closes, or the user clicks a window that they block. On X11 it then puts each one
    in front of the window that it should lie behind, and where no window manager runs it raises none. Here each is
    raised in turn, the outermost first, which a window manager is asked to do, and which the server does where none
    runs.
*/
namespace Orvane::ModalWindows
{

/** Stacks them again. Message thread. */
void bringToFront();

/** While one lives, a click on a window that a modal one blocks, or a change of focus, leaves the order as it should
    be. Every window that the plug-in opens holds one.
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
