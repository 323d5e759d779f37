// On X11 the windows are raised through JUCE's own connection to the display server, which it shows when asked.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "ui/dialogs/ModalWindows.h"

namespace Orvane::ModalWindows
{
namespace
{

#if JUCE_LINUX || JUCE_BSD

/** Menus and tooltips stack themselves. */
bool isTemporary (const juce::ComponentPeer& peer)
{
    return (peer.getStyleFlags() & juce::ComponentPeer::windowIsTemporary) != 0;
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

/** Raises the window itself, not the frame that a window manager may have put around it: the manager hears of the
    request and raises its frame. A window that is not on the screen yet is left to come up in front by itself.
*/
void raise (::Display* display, const juce::ComponentPeer& peer)
{
    auto& x11 = *juce::X11Symbols::getInstance();
    const auto window = reinterpret_cast<::Window> (peer.getNativeHandle());
    XWindowAttributes attributes {};

    if (x11.xGetWindowAttributes (display, window, &attributes) != 0 && attributes.map_state == IsViewable)
        x11.xMapRaised (display, window);
}

#endif

} // namespace

void bringToFront()
{
#if JUCE_LINUX || JUCE_BSD
    const auto windows = listModalWindows();

    if (windows.empty())
        return;

    // The outermost first, so that each is raised above the one that opened it.
    {
        auto* display = juce::XWindowSystem::getInstance()->getDisplay();

        if (display == nullptr)
            return;

        const juce::XWindowSystemUtilities::ScopedXLock lock;

        for (auto window = windows.rbegin(); window != windows.rend(); ++window)
            raise (display, **window);

        juce::X11Symbols::getInstance()->xSync (display, False);
    }

    if (auto* innermost = windows.front(); ! innermost->isFocused())
        innermost->toFront (true);
#else
    juce::ModalComponentManager::getInstance()->bringModalComponentsToFront (true);
#endif
}

class Watch::Watcher final : private juce::MouseListener, private juce::FocusChangeListener
{
public:
    Watcher()
    {
        auto& desktop = juce::Desktop::getInstance();
        desktop.addGlobalMouseListener (this);
        desktop.addFocusChangeListener (this);
    }

    ~Watcher() override
    {
        auto& desktop = juce::Desktop::getInstance();
        desktop.removeFocusChangeListener (this);
        desktop.removeGlobalMouseListener (this);
    }

private:
    /** Comes after JUCE has answered the click, which reaches this listener only when a modal window blocks it. */
    void mouseDown (const juce::MouseEvent& event) override
    {
        if (event.eventComponent != nullptr && event.eventComponent->isCurrentlyBlockedByAnotherModalComponent())
            bringToFront();
    }

    /** A window manager that gives a blocked window the focus makes JUCE restack the modal ones. */
    void globalFocusChanged (juce::Component*) override
    {
        if (juce::Component::getNumCurrentlyModalComponents() > 0)
            bringToFront();
    }
};

Watch::Watch() = default;
Watch::~Watch() = default;

} // namespace Orvane::ModalWindows
