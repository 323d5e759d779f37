#pragma once

#include "support/MessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>
#include <vector>

/** Drives components as a user would. Mouse events go to the child that lies at the position, and like real ones
    they do not get past a modal window. Their target may delete itself. What they post is not delivered here.
*/
namespace Orvane::Testing
{

inline const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };

/** One press of a mouse button, from construction to release(). Positions are in the given component's coordinates. */
class MousePress
{
public:
    MousePress (juce::Component& component, juce::Point<float> position, juce::ModifierKeys modifiers = leftButton,
                int clickCount = 1)
        : target (targetAt (component, position)),
          mods (modifiers),
          clicks (clickCount)
    {
        if (target == nullptr)
            return;

        offset = target->getLocalPoint (&component, position) - position;
        start = current = position + offset;
        send (&juce::Component::mouseEnter, mods.withoutMouseButtons());
        send (&juce::Component::mouseDown, mods);
    }

    MousePress& dragTo (juce::Point<float> position)
    {
        current = position + offset;
        send (&juce::Component::mouseDrag, mods);
        return *this;
    }

    void release()
    {
        send (&juce::Component::mouseUp, mods);

        if (clicks == 2)
            send (&juce::Component::mouseDoubleClick, mods);

        send (&juce::Component::mouseExit, mods.withoutMouseButtons());
    }

    /** Null when nothing there takes the mouse. */
    static juce::Component* targetAt (juce::Component& component, juce::Point<float> position)
    {
        auto* hit = component.getComponentAt (position.roundToInt());

        if (hit == nullptr && component.getParentComponent() == nullptr)
            hit = &component; // a component that a test made on its own is seldom marked visible

        return hit != nullptr && ! hit->isCurrentlyBlockedByAnotherModalComponent() ? hit : nullptr;
    }

    static juce::MouseEvent makeEvent (juce::Component& component, juce::Point<float> position,
                                       juce::Point<float> downPosition, juce::ModifierKeys modifiers = {},
                                       int clickCount = 1)
    {
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        return { source, position,     modifiers, 0.0f,       0.0f,
                 0.0f,   0.0f,         0.0f,      &component, &component,
                 now,    downPosition, now,       clickCount, position != downPosition };
    }

private:
    void send (void (juce::Component::*handler) (const juce::MouseEvent&), juce::ModifierKeys modifiers)
    {
        if (auto* component = target.getComponent())
            (component->*handler) (makeEvent (*component, current, start, modifiers, clicks));
    }

    juce::Component::SafePointer<juce::Component> target;
    juce::ModifierKeys mods;
    int clicks;
    juce::Point<float> offset, start, current;
};

inline juce::Point<float> centreOf (const juce::Component& component)
{
    return component.getLocalBounds().toFloat().getCentre();
}

inline void click (juce::Component& component, juce::Point<float> position, juce::ModifierKeys modifiers = leftButton)
{
    MousePress (component, position, modifiers).release();
}

inline void click (juce::Component& component)
{
    click (component, centreOf (component));
}

inline void doubleClick (juce::Component& component, juce::Point<float> position)
{
    const juce::Component::SafePointer<juce::Component> alive (&component);
    click (component, position);

    if (alive != nullptr)
        MousePress (component, position, leftButton, 2).release();
}

inline void drag (juce::Component& component, juce::Point<float> from, juce::Point<float> to)
{
    MousePress (component, from).dragTo ((from + to) / 2.0f).dragTo (to).release();
}

inline void turnWheel (juce::Component& component, juce::Point<float> position, float deltaY)
{
    if (auto* target = MousePress::targetAt (component, position))
    {
        const auto local = target->getLocalPoint (&component, position);
        target->mouseWheelMove (MousePress::makeEvent (*target, local, local), { 0.0f, deltaY, false, false, false });
    }
}

/** Offers a key (juce::KeyPress::returnKey...) to the component, then to its parents. True when one took it. */
inline bool pressKey (juce::Component& component, int keyCode, juce::juce_wchar character = 0)
{
    for (auto* target = &component; target != nullptr; target = target->getParentComponent())
        if (target->keyPressed (juce::KeyPress (keyCode, {}, character)))
            return true;

    return false;
}

/** The text that a button, label, text editor or combo box shows; of anything else its name, such as a window's title.
 */
inline juce::String textOf (const juce::Component& component)
{
    if (const auto* button = dynamic_cast<const juce::Button*> (&component))
        return button->getButtonText();

    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getText();

    if (const auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getText();

    if (const auto* box = dynamic_cast<const juce::ComboBox*> (&component))
        return box->getText();

    return component.getName();
}

/** The root and its visible descendants that are of the type, depth first; with a text, those that show it. */
template <typename Type = juce::Component>
std::vector<Type*> findAll (juce::Component& root, const juce::String& text = {})
{
    std::vector<Type*> found;

    if (auto* match = dynamic_cast<Type*> (&root); match != nullptr && (text.isEmpty() || textOf (root) == text))
        found.push_back (match);

    for (auto* child : root.getChildren())
        if (child->isVisible())
            for (auto* match : findAll<Type> (*child, text))
                found.push_back (match);

    return found;
}

/** The first that findAll finds, or null. */
template <typename Type = juce::Component>
Type* find (juce::Component& root, const juce::String& text = {})
{
    const auto found = findAll<Type> (root, text);
    return found.empty() ? nullptr : found.front();
}

/** As find, through the visible windows on the desktop from front to back: a window, or something in one. */
template <typename Type = juce::Component>
Type* findOnDesktop (const juce::String& text = {})
{
    const auto& desktop = juce::Desktop::getInstance();

    for (auto index = desktop.getNumComponents(); --index >= 0;)
        if (auto* window = desktop.getComponent (index); window->isVisible())
            if (auto* match = find<Type> (*window, text))
                return match;

    return nullptr;
}

/** As find, but fails the test when there is none. */
template <typename Type = juce::Component>
Type& get (juce::Component& root, const juce::String& text = {})
{
    if (auto* match = find<Type> (root, text))
        return *match;

    throw std::runtime_error ("No such component: " + text.toStdString());
}

template <typename Type = juce::Component>
Type& getOnDesktop (const juce::String& text = {})
{
    if (auto* match = findOnDesktop<Type> (text))
        return *match;

    throw std::runtime_error ("No such component on the desktop: " + text.toStdString());
}

/** Types keys into the innermost open menu, one after the other, and delivers its result. */
inline void typeInMenu (std::initializer_list<int> keyCodes)
{
    for (const auto keyCode : keyCodes)
        pressKey (getOnDesktop ("menu"), keyCode);

    deliverPostedMessages();
}

/** JUCE's keyboard only answers the mouse inside a real window. */
inline void showInWindow (juce::Component& component)
{
    component.setVisible (true);
    component.addToDesktop (juce::ComponentPeer::windowIsTemporary);
}

/** Shadows don't count: on Windows each is four windows of its own. */
inline int countWindows()
{
    auto count = 0;

    for (auto index = 0; index < juce::ComponentPeer::getNumPeers(); ++index)
        if ((juce::ComponentPeer::getPeer (index)->getStyleFlags() & juce::ComponentPeer::windowIgnoresMouseClicks)
            == 0)
            ++count;

    return count;
}

} // namespace Orvane::Testing
