/*
 * Opens the built plug-in's editor on an X display and checks that a mouse button pressed on its
 * keyboard starts a sound and that letting go ends it. The clicks travel through the X server over
 * a connection of their own, so the message loop has to run before the plug-in notices them.
 */
#include "plugin/PluginFixture.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#if JUCE_LINUX

    #include <X11/Xlib.h>

namespace Orvane::Testing
{
namespace
{

/** Works a window from outside, through the X server. */
class Mouse
{
public:
    ~Mouse() { XCloseDisplay (display); }

    /** The plug-in's own window lies innermost in the host's, below the one that JUCE adds to catch keys. */
    Window findInnermost (Window window) const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned numChildren = 0;
        XQueryTree (display, window, &root, &parent, &children, &numChildren);

        // Follows the first child at each level. The list is freed only after the descent has read
        // its first entry.
        const auto innermost = numChildren == 0 ? window : findInnermost (children[0]);
        XFree (children);
        return innermost;
    }

    void send (int type, Window window, juce::Point<int> position) const
    {
        XEvent event {};
        event.xbutton.type = type;
        event.xbutton.window = window;
        event.xbutton.button = Button1;
        event.xbutton.x = position.x;
        event.xbutton.y = position.y;

        XSendEvent (display, window, False, NoEventMask, &event);
        // Waits until the server has taken the event, which might otherwise stay in the client's
        // buffer.
        XSync (display, False);
    }

private:
    Display* const display = XOpenDisplay (nullptr);
};

} // namespace

TEST (BuiltPluginEditor, AClickOnTheKeyboardSounds)
{
    Plugin plugin;
    plugin.start ("Glide Bass");
    // Each call renders another 10 ms, so asking also moves the sound along: without it a released
    // note would never fade.
    const auto isSounding = [&] { return peak (Host::render (*plugin, {}, 0.01)) > 0.001; };

    const std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    editor->addToDesktop (0);
    editor->setVisible (true);

    const Mouse mouse;
    const auto hostWindow = (Window) editor->getWindowHandle();
    // The middle of the lower edge, 24 pixels up, where black keys do not reach.
    const auto onAWhiteKey = editor->getLocalBounds().reduced (0, 24).getRelativePoint (0.5f, 1.0f);

    deliverPostedMessages();
    ASSERT_FALSE (isSounding());

    mouse.send (ButtonPress, mouse.findInnermost (hostWindow), onAWhiteKey);
    EXPECT_TRUE (runMessageLoopUntil (isSounding));

    mouse.send (ButtonRelease, mouse.findInnermost (hostWindow), onAWhiteKey);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! isSounding(); }));
}

} // namespace Orvane::Testing

#endif
