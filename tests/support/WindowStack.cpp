#include "support/WindowStack.h"

#include "support/UiDriver.h"

#if JUCE_LINUX || JUCE_BSD
    #include <X11/Xlib.h>
    #include <X11/Xutil.h>
#endif

namespace Orvane::Testing
{
namespace
{

juce::String describe (juce::Component& window)
{
    if (window.getName().isNotEmpty())
        return window.getName();

    const auto* label = find<juce::Label> (window);
    return label != nullptr ? label->getText() : "?";
}

#if JUCE_LINUX || JUCE_BSD

bool takesClicks (const juce::ComponentPeer& peer)
{
    return (peer.getStyleFlags() & juce::ComponentPeer::windowIgnoresMouseClicks) == 0;
}

/** A connection of its own, which sees what the server has done with everything that JUCE sent before. */
struct Connection
{
    Connection() : display (XOpenDisplay (nullptr)) {}
    ~Connection()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    /** The child of the root that holds the window: a window manager's frame, or the window itself. */
    Window findTopLevel (Window window) const
    {
        for (;;)
        {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int numChildren = 0;

            if (XQueryTree (display, window, &root, &parent, &children, &numChildren) == 0)
                return 0;

            if (children != nullptr)
                XFree (children);

            if (parent == root || parent == 0)
                return window;

            window = parent;
        }
    }

    /** The root's children, back first. */
    std::vector<Window> listStack() const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int numChildren = 0;
        XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &numChildren);
        std::vector<Window> stack (children, children + numChildren);

        if (children != nullptr)
            XFree (children);

        return stack;
    }

    Display* const display;
};

#endif

/** The visible windows that take clicks, front first, as the server stacks them. */
std::vector<juce::ComponentPeer*> listPeersFrontToBack()
{
    std::vector<juce::ComponentPeer*> peers;

#if JUCE_LINUX || JUCE_BSD
    const Connection connection;

    if (connection.display == nullptr)
        return peers;

    const auto stack = connection.listStack();

    for (auto level = stack.rbegin(); level != stack.rend(); ++level)
    {
        for (auto index = 0; index < juce::ComponentPeer::getNumPeers(); ++index)
        {
            auto* peer = juce::ComponentPeer::getPeer (index);
            const auto window = reinterpret_cast<Window> (peer->getNativeHandle());

            if (takesClicks (*peer) && peer->getComponent().isShowing() && connection.findTopLevel (window) == *level)
                peers.push_back (peer);
        }
    }
#endif

    return peers;
}

} // namespace

bool canReadWindowOrder()
{
#if JUCE_LINUX || JUCE_BSD
    return Connection().display != nullptr;
#else
    return false;
#endif
}

juce::StringArray listWindowsFrontToBack()
{
    juce::StringArray titles;

    for (auto* peer : listPeersFrontToBack())
        titles.add (describe (peer->getComponent()));

    return titles;
}

bool hasKeyboardFocus (const juce::Component& window)
{
    const auto* peer = window.getPeer();
    return peer != nullptr && peer->isFocused();
}

/** Each window is drawn as it draws itself, stacked as the server stacks them: what the server's own copy of the screen
    shows depends on which repaints have arrived.
*/
void saveScreenshot (const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ORVANE_SCREENSHOTS", {});

    if (folder.isEmpty())
        return;

    const auto screen = juce::Desktop::getInstance().getDisplays().getTotalBounds (false);
    juce::Image image (juce::Image::RGB, screen.getWidth(), screen.getHeight(), true);
    juce::Graphics g (image);
    const auto peers = listPeersFrontToBack();

    for (auto peer = peers.rbegin(); peer != peers.rend(); ++peer)
    {
        auto& window = (*peer)->getComponent();
        const auto position = window.getScreenPosition() - screen.getPosition();
        g.drawImageAt (window.createComponentSnapshot (window.getLocalBounds()), position.x, position.y);
    }

    const auto file = juce::File (folder).getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (image, stream);
}

} // namespace Orvane::Testing
