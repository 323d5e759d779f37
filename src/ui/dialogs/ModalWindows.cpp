// On X11 the windows are stacked through JUCE's own connection to the display server, which it shows when asked.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "ui/dialogs/ModalWindows.h"

namespace Orvane::ModalWindows
{
namespace
{

#if JUCE_LINUX || JUCE_BSD

/** Menus and tooltips stack themselves, and shadows follow their windows. */
bool isTemporary (const juce::ComponentPeer& peer)
{
    return (peer.getStyleFlags()
            & (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresMouseClicks))
        != 0;
}

/** Innermost first, each window once. */
std::vector<juce::ComponentPeer*> listModalWindows()
{
    std::vector<juce::ComponentPeer*> windows;
    auto& manager = *juce::ModalComponentManager::getInstance();

    for (auto index = 0; index < manager.getNumModalComponents(); ++index)
        if (auto* peer = manager.getModalComponent (index)->getPeer())
            if (! isTemporary (*peer) && std::find (windows.begin(), windows.end(), peer) == windows.end())
                windows.push_back (peer);

    return windows;
}

bool isViewable (::Display* display, const juce::ComponentPeer& peer)
{
    XWindowAttributes attributes {};
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (
               display, reinterpret_cast<::Window> (peer.getNativeHandle()), &attributes)
            != 0
        && attributes.map_state == IsViewable;
}

/** The child of the root that holds the window: the frame that a window manager put around it, or the window. */
::Window findTopLevel (::Display* display, ::Window window)
{
    auto& x11 = *juce::X11Symbols::getInstance();

    for (;;)
    {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int numChildren = 0;

        if (x11.xQueryTree (display, window, &root, &parent, &children, &numChildren) == 0)
            return 0;

        if (children != nullptr)
            x11.xFree (children);

        if (parent == root || parent == 0)
            return window;

        window = parent;
    }
}

/** Where the window stands among the root's children, 0 at the back; -1 where it is not on the screen. */
int findLevel (::Display* display, const juce::ComponentPeer& peer)
{
    if (! isViewable (display, peer))
        return -1;

    auto& x11 = *juce::X11Symbols::getInstance();
    const auto topLevel = findTopLevel (display, reinterpret_cast<::Window> (peer.getNativeHandle()));
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int numChildren = 0;
    auto level = -1;

    if (x11.xQueryTree (display, x11.xDefaultRootWindow (display), &root, &parent, &children, &numChildren) != 0)
    {
        for (auto index = 0u; index < numChildren; ++index)
            if (children[index] == topLevel)
                level = static_cast<int> (index);

        if (children != nullptr)
            x11.xFree (children);
    }

    return level;
}

/** The plug-in's windows in the order in which they are to stand, front first: the modal ones, innermost first, then
    the others in the order in which they stand now.
*/
std::vector<juce::ComponentPeer*> listInOrder (::Display* display, std::vector<juce::ComponentPeer*> order)
{
    std::vector<std::pair<int, juce::ComponentPeer*>> others;

    for (auto index = 0; index < juce::ComponentPeer::getNumPeers(); ++index)
        if (auto* peer = juce::ComponentPeer::getPeer (index); ! isTemporary (*peer))
            if (std::find (order.begin(), order.end(), peer) == order.end())
                if (const auto level = findLevel (display, *peer); level >= 0)
                    others.emplace_back (level, peer);

    std::sort (others.begin(), others.end(), [] (const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& other : others)
        order.push_back (other.second);

    return order;
}

/** Whether each window stands in front of the next. One that is not on the screen yet comes up in front by itself. */
bool standInOrder (::Display* display, const std::vector<juce::ComponentPeer*>& order)
{
    auto above = std::numeric_limits<int>::max();

    for (auto* window : order)
    {
        if (const auto level = findLevel (display, *window); level >= 0)
        {
            if (level >= above)
                return false;

            above = level;
        }
    }

    return true;
}

/** Raises the window itself, not the frame that a window manager may have put around it: the manager hears of the
    request and raises its frame.
*/
void raise (::Display* display, const juce::ComponentPeer& peer)
{
    if (isViewable (display, peer))
        juce::X11Symbols::getInstance()->xMapRaised (display, reinterpret_cast<::Window> (peer.getNativeHandle()));
}

/** Stacks each window just behind the one before it; the first stays where it is. The server is held meanwhile, so
    that no window manager moves a window into a frame between the look-up and the restacking, which the server would
    refuse with an error that ends the process.
*/
void restack (::Display* display, const std::vector<juce::ComponentPeer*>& windows)
{
    auto& x11 = *juce::X11Symbols::getInstance();
    x11.xGrabServer (display);
    std::vector<::Window> stack;

    for (auto* window : windows)
        if (isViewable (display, *window))
            if (const auto topLevel = findTopLevel (display, reinterpret_cast<::Window> (window->getNativeHandle()));
                topLevel != 0 && std::find (stack.begin(), stack.end(), topLevel) == stack.end())
                stack.push_back (topLevel);

    if (stack.size() > 1)
        x11.xRestackWindows (display, stack.data(), static_cast<int> (stack.size()));

    x11.xUngrabServer (display);
    x11.xSync (display, False);
}

/** Puts the windows in order. Asked to, it raises the innermost too when it does not have the focus, so that it
    comes in front of other programs' windows.
*/
void putInOrder (bool raiseInnermost)
{
    const auto modalWindows = listModalWindows();
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (modalWindows.empty() || display == nullptr)
        return;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto order = listInOrder (display, modalWindows);
    const auto raises = raiseInnermost && ! modalWindows.front()->isFocused();

    if (raises)
        raise (display, *modalWindows.front());

    if (raises || ! standInOrder (display, order))
        restack (display, order);
}

#endif

} // namespace

void bringToFront()
{
#if JUCE_LINUX || JUCE_BSD
    putInOrder (true);

    if (auto* innermost = juce::Component::getCurrentlyModalComponent())
        if (auto* peer = innermost->getPeer(); peer != nullptr && ! isTemporary (*peer) && ! peer->isFocused())
            peer->toFront (true);
#else
    juce::ModalComponentManager::getInstance()->bringModalComponentsToFront (true);
#endif
}

class Watch::Watcher final : private juce::MouseListener, private juce::FocusChangeListener, private juce::Timer
{
public:
    Watcher()
    {
        auto& desktop = juce::Desktop::getInstance();
        desktop.addGlobalMouseListener (this);
        desktop.addFocusChangeListener (this);

#if JUCE_LINUX || JUCE_BSD
        startTimerHz (checksPerSecond);
#endif
    }

    ~Watcher() override
    {
        auto& desktop = juce::Desktop::getInstance();
        desktop.removeFocusChangeListener (this);
        desktop.removeGlobalMouseListener (this);
    }

private:
    static constexpr auto checksPerSecond = 4;

    /** A window manager may restack the windows whenever one comes up, and tells JUCE nothing that it passes on.
        This puts them back in order, but leaves them where they are among other programs' windows, and the focus.
    */
    void timerCallback() override
    {
#if JUCE_LINUX || JUCE_BSD
        if (juce::Component::getNumCurrentlyModalComponents() > 0)
            putInOrder (false);
#endif
    }

    /** Comes after JUCE has answered the click, which reaches this listener only when a modal window blocks it. */
    void mouseDown (const juce::MouseEvent& event) override
    {
        if (event.eventComponent != nullptr && event.eventComponent->isCurrentlyBlockedByAnotherModalComponent())
            bringToFront();
    }

    /** A window manager that gives a blocked window the focus makes JUCE restack the modal ones. Focus that went to
        another program is left there.
    */
    void globalFocusChanged (juce::Component* focused) override
    {
        if (focused != nullptr && juce::Component::getNumCurrentlyModalComponents() > 0)
            bringToFront();
    }
};

Watch::Watch() = default;
Watch::~Watch() = default;

} // namespace Orvane::ModalWindows
