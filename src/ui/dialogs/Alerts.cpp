/*
 * Builds the modal alerts: warnings, confirmations and a question for a name. Each public function
 * creates an Alert, adds its buttons and any text field, and calls show last, which hands the
 * window to JUCE's modal handling and returns at once. The answer comes later through the modal
 * callback, and only the "confirmed" result runs the stored action. Alerts also follow their
 * parent's lifetime through Dependant.
 */
#include "ui/dialogs/Alerts.h"

#include "ui/dialogs/Dependant.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/look/Fonts.h"
#include "ui/look/OrvaneLookAndFeel.h"
#include "ui/look/Palette.h"

namespace Orvane::Alerts
{
namespace
{

constexpr auto cancelled = 0;
constexpr auto confirmed = 1;
constexpr auto nameField = "name";

/** JUCE's look-and-feels write an alert's message in this size. */
constexpr auto messageFontHeight = 15.0f;

juce::String fitWord (const juce::String& word, const juce::Font& font)
{
    if (Fonts::textWidth (font, word) <= widestWord)
        return word;

    const auto ellipsis = juce::String::charToString (0x2026);
    // One character is dropped at a time until the rest fits together with the ellipsis, so the
    // ellipsis counts towards the width. If nothing fits, the ellipsis alone is left.
    auto kept = word.length() - 1;

    while (kept > 0 && Fonts::textWidth (font, word.substring (0, kept) + ellipsis) > widestWord)
        --kept;

    return word.substring (0, kept) + ellipsis;
}

class Alert final : public juce::AlertWindow, public Dependant
{
public:
    Alert (juce::Component& parent, juce::MessageBoxIconType icon, const juce::String& title,
           const juce::String& message)
        : AlertWindow (title, message, icon),
          Dependant (&parent)
    {
        // Set on the look-and-feel instead of the window, so the text editor that askForName adds
        // later finds its background colour too.
        look.setColour (backgroundColourId, Palette::panel);
        look.setColour (outlineColourId, Palette::border);
        look.setColour (textColourId, Palette::text);
        look.setColour (juce::TextEditor::backgroundColourId, Palette::background);
        setLookAndFeel (&look);
    }

    // The look is a member and is destroyed before the AlertWindow base, which must let go of it
    // first.
    ~Alert() override { setLookAndFeel (nullptr); }

    void addAnswers (const Question& question)
    {
        // An empty KeyPress matches no key, so the button then has no shortcut.
        const auto shortcut =
            question.returnKeyConfirms ? juce::KeyPress (juce::KeyPress::returnKey) : juce::KeyPress();
        addButton (question.confirmText, confirmed, shortcut);

        // The Return key also presses whichever button has the focus, so "Cancel" must get that first.
        if (! question.returnKeyConfirms)
            for (auto* child : getChildren())
                child->setExplicitFocusOrder (2);

        // Added after the loop, so its own focus order is not moved back with the others.
        addButton ("Cancel", cancelled, juce::KeyPress (juce::KeyPress::escapeKey));
    }

    void show (std::function<void()> action)
    {
        onConfirmed = std::move (action);

        const auto onDismissed = [alert = SafePointer<Alert> (this)] (int result)
        {
            ModalWindows::bringToFront();

            // The action is moved out of the alert before it is called, so it stays alive even if
            // it causes the alert to be deleted. An empty action, as showWarning passes, is
            // skipped.
            if (alert != nullptr && result == confirmed)
                if (const auto call = std::move (alert.getComponent()->onConfirmed))
                    call();
        };

        // The last argument has JUCE delete the alert once it is dismissed. That happens after the
        // callback, which can therefore still read the window's fields.
        enterModalState (true, juce::ModalCallbackFunction::create (onDismissed), true);
    }

private:
    OrvaneLookAndFeel look;
    ModalWindows::Watch watch;
    std::function<void()> onConfirmed;
};

Alert* createAlert (juce::Component& parent, const Question& question)
{
    // Nothing owns the alert until show is called on it, so every caller has to go on to that.
    auto* alert = new Alert (parent, question.icon, question.title, question.message);
    alert->addAnswers (question);
    return alert;
}

} // namespace

juce::String fitName (const juce::String& name)
{
    // Has to be the font of the message itself, or the widths measured here would not match the
    // text on screen.
    const auto font = Fonts::plain (messageFontHeight);
    auto words = juce::StringArray::fromTokens (name, " ", {});

    for (auto& word : words)
        word = fitWord (word, font);

    return words.joinIntoString (" ");
}

void showWarning (juce::Component& parent, const juce::String& title, const juce::String& message)
{
    auto* alert = new Alert (parent, juce::MessageBoxIconType::WarningIcon, title, message);
    // "OK" gives the cancelled result, as there is nothing to confirm. Both Return and Escape
    // press it.
    alert->addButton ("OK", cancelled, juce::KeyPress (juce::KeyPress::returnKey),
                      juce::KeyPress (juce::KeyPress::escapeKey));
    alert->show (nullptr);
}

void showSaveFailure (juce::Component& parent, const juce::String& reason)
{
    showWarning (parent, "Save preset",
                 reason.isEmpty() ? juce::String (presetNotSaved) : presetNotSaved + (" " + reason));
}

void confirm (juce::Component& parent, const Question& question, std::function<void()> onConfirmed)
{
    createAlert (parent, question)->show (std::move (onConfirmed));
}

void confirmSavePreset (juce::Component& parent, const juce::String& presetName, std::function<void()> onConfirmed)
{
    // returnKeyConfirms keeps its default, so Return saves.
    const Question question { .title = "Save preset",
                              .message = "Are you sure you want to save changes to \"" + fitName (presetName) + "\"?",
                              .confirmText = "Save" };
    confirm (parent, question, std::move (onConfirmed));
}

void askForName (juce::Component& parent, const Question& question, const juce::String& fieldLabel,
                 std::function<void (const juce::String&)> onNamed)
{
    auto* alert = createAlert (parent, question);
    alert->addTextEditor (nameField, {}, fieldLabel);
    alert->getTextEditor (nameField)->setExplicitFocusOrder (1); // like the buttons, which it lies above

    alert->show (
        [alert, report = std::move (onNamed)]
        {
            if (const auto name = alert->getTextEditorContents (nameField).trim(); name.isNotEmpty())
                report (name);
        });
}

} // namespace Orvane::Alerts
