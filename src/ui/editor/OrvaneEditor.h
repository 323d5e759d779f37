#pragma once

#include "model/layout/UiLayout.h"
#include "ui/editor/LayoutImages.h"
#include "ui/look/OrvaneLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <deque>

namespace Orvane
{

class InstrumentKeyboardControl;
class MidiListPopupDialog;
class OrvaneProcessor;
class PresetSelectorControl;

/** The plug-in's window: one control for each widget of the project's layout.

    It works from its own copy of the layout, and builds itself anew when a restored state brings another one.
    Whatever it opens is deleted with it, so callbacks may hold it directly. Each group of functions names its
    source file.
*/
class OrvaneEditor final : public juce::AudioProcessorEditor, private juce::Timer, private juce::AsyncUpdater
{
public:
    // The window: OrvaneEditor.cpp

    /** No canvas and no widget is shown larger than this, in pixels. */
    static constexpr int largestSize = 4096;

    explicit OrvaneEditor (OrvaneProcessor& owner);
    ~OrvaneEditor() override;

    /** Takes over the processor's layout, with its size, and replaces every control. */
    void buildWidgets();

    /** Brings the controls in line with the processor. Another layout is built on the next turn of the message
        loop, since the caller may be one of the controls.
    */
    void refreshFromState();

    /** Null for a widget that is not shown. */
    juce::Component* getControl (int widgetIndex) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;

    /** Pulls the levels, the spectrum and the process status. */
    void timerCallback() override;
    using Timer::isTimerRunning;

    // Controls that are bound to a value: OrvaneEditorBindings.cpp

    static juce::String getBoundParameterId (const Widget& widget);

    /** The choices of a parameter, if it has any; without a parameter, the note divisions of the delay. */
    static void fillComboItems (juce::ComboBox& box, const juce::RangedAudioParameter* parameter);

    void refreshPresetSelector (PresetSelectorControl& selector);

    /** The same two steps for a plain combo box. */
    void fillPresetCombo (juce::ComboBox& box);
    void selectPresetComboItem (juce::ComboBox& box);

    // What the buttons do: OrvaneEditorActions.cpp. An index that is no widget's does nothing.

    void confirmSaveCurrentPreset();
    void openAboutDialog (int widgetIndex);
    void openAllPresetsDialog (int widgetIndex);
    void openFxPresetsDialog (int widgetIndex);
    void openExpansionsDialog (int widgetIndex);
    void handlePacksChanged();

    /** Closes the list if this widget opened it; otherwise opens it, in place of another widget's. */
    void toggleMidiListDialog (int widgetIndex);
    juce::File getDemoMidiFile (int row) const;

private:
    /** A widget's control, and what keeps it up to date. The attachments go before the control does. */
    struct Entry
    {
        int widgetIndex = -1;
        std::unique_ptr<juce::Component> control;
        std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachment;
        std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> comboAttachment;
        std::function<void()> refresh; /**< After the processor's state has changed. */
        std::function<void()> tick;    /**< On every turn of the timer. */
        bool tickOnlyRepaints = false; /**< Such a tick alone does not start the timer. */

        template <typename Control, typename... Arguments>
        Control& create (Arguments&&... arguments)
        {
            control = std::make_unique<Control> (std::forward<Arguments> (arguments)...);
            return static_cast<Control&> (*control);
        }
    };

    // OrvaneEditor.cpp
    void handleAsyncUpdate() override { buildWidgets(); }
    void removeControls();
    void releaseHeldNotes();
    const Widget* findWidget (int index) const noexcept;
    bool forwardKeyToKeyboards (const std::function<bool (InstrumentKeyboardControl&)>& forward);

    // A control for each type of widget: OrvaneEditorWidgets.cpp
    void addWidget (int index);
    void createControl (Entry&, const Widget&);
    template <typename Button>
    void createButton (Entry&, const Widget&, const std::function<void()>& onClick);
    void createDialogButton (Entry&, const Widget&, void (OrvaneEditor::*open) (int));
    void createProcessButton (Entry&, const Widget&);
    void createLabel (Entry&, const Widget&);
    void createProcessStatus (Entry&, const Widget&);
    void createKeyboard (Entry&, const Widget&);
    void createPad (Entry&, const Widget&);
    void createVuMeter (Entry&, const Widget&);
    void createVisualEq (Entry&, const Widget&);

    // OrvaneEditorBindings.cpp
    void createSlider (Entry&, const Widget&);
    juce::Slider& createKnob (Entry&, const Widget&);
    juce::Slider& createFader (Entry&, const Widget&);
    void createZoneVolumeKnob (Entry&, const Widget&);
    void createComboBox (Entry&, const Widget&);
    void createChoiceBox (Entry&, const Widget&);
    void createDelayDivisionBox (Entry&, const Widget&);
    void createPresetSelector (Entry&, const Widget&);
    void createBypassButton (Entry&, const Widget&);
    juce::StringArray getProgramNames();
    int getSelectedProgram (int numPrograms) const;

    // OrvaneEditorActions.cpp
    void closeMidiListDialog();
    bool refreshIf (bool succeeded);

    OrvaneProcessor& instrument;
    OrvaneLookAndFeel look;
    UiLayout layout;
    LayoutImages images;
    std::deque<Entry> entries;

    SafePointer<MidiListPopupDialog> midiListDialog;
    int midiListWidgetIndex = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneEditor)
};

} // namespace Orvane
