#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Modal alerts. Each call returns at once; the alert is deleted with its parent, and then calls nothing. */
namespace Orvane::Alerts
{

/** What an alert asks. Its second button is "Cancel", which the Escape key presses. */
struct Question
{
    juce::MessageBoxIconType icon = juce::MessageBoxIconType::QuestionIcon;
    juce::String title, message, confirmText;
    bool returnKeyConfirms = true;
};

/** The widest that a word of a name may be in a message, in pixels. However wide its text, an alert lays it out
    in lines that have room for such a word and the quotes around it.
*/
inline constexpr auto widestWord = 300.0f;

/** A name as a message quotes it: each word too wide for widestWord is cut short, and ends in an ellipsis. */
juce::String fitName (const juce::String& name);

void showWarning (juce::Component& parent, const juce::String& title, const juce::String& message);

/** What is said when a preset could not be saved, and nothing more is known. */
inline constexpr auto presetNotSaved = "The preset could not be saved.";

/** Tells that a preset could not be saved, and why, where the reason is known. */
void showSaveFailure (juce::Component& parent, const juce::String& reason);

void confirm (juce::Component& parent, const Question& question, std::function<void()> onConfirmed);

/** Asks whether the current settings are to be saved over the named preset. */
void confirmSavePreset (juce::Component& parent, const juce::String& presetName, std::function<void()> onConfirmed);

/** Asks for a name, which is handed over trimmed. A blank name counts as cancelling. */
void askForName (juce::Component& parent, const Question& question, const juce::String& fieldLabel,
                 std::function<void (const juce::String&)> onNamed);

} // namespace Orvane::Alerts
