#pragma once

#include "model/layout/UiLayout.h"
#include "ui/editor/LayoutImages.h"
#include "ui/look/OrvaneLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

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
    /** A widget's control, and what keeps it up to date. The kinds of entry below add what their controls need,
        which goes before the control does.
    */
    struct ControlEntry
    {
        virtual ~ControlEntry() = default;

        int widgetIndex = -1;
        std::unique_ptr<juce::Component> control;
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

    /** A meter, and the channel whose level it shows: 1 left, 2 right, any other the louder of both. */
    struct VuMeterEntry final : ControlEntry
    {
        int channel = 0;
    };

    /** A knob or a fader. A zone-volume knob is attached to no parameter. */
    struct SliderEntry final : ControlEntry
    {
        std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
    };

    /** A combo box or the preset selector. Only a box of a parameter's choices is attached. */
    struct ComboEntry final : ControlEntry
    {
        std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> attachment;
    };

    /** Adds a new entry for the widget at the end of the list. */
    template <typename Kind = ControlEntry>
    Kind& addEntry (int widgetIndex)
    {
        auto& added = static_cast<Kind&> (*entries.emplace_back (std::make_unique<Kind>()));
        added.widgetIndex = widgetIndex;
        return added;
    }

    // OrvaneEditor.cpp
    void handleAsyncUpdate() override { buildWidgets(); }
    void removeControls();
    void releaseHeldNotes();
    const Widget* findWidget (int index) const noexcept;
    bool forwardKeyToKeyboards (const std::function<bool (InstrumentKeyboardControl&)>& forward);

    // A control for each type of widget: OrvaneEditorWidgets.cpp
    void addWidget (int index);

    /** Adds the widget's entry, if it is shown; the entry is dropped again if its control cannot be made. */
    void createControl (int index, const Widget&);
    template <typename Button>
    void createButton (ControlEntry&, const Widget&, const std::function<void()>& onClick);
    void createDialogButton (ControlEntry&, const Widget&, void (OrvaneEditor::*open) (int));
    void createProcessButton (ControlEntry&, const Widget&);
    void createLabel (ControlEntry&, const Widget&);
    void createProcessStatus (ControlEntry&, const Widget&);
    void createKeyboard (ControlEntry&, const Widget&);
    void createPad (ControlEntry&, const Widget&);
    void createVuMeter (VuMeterEntry&, const Widget&);
    void createVisualEq (ControlEntry&, const Widget&);

    // OrvaneEditorBindings.cpp
    void createSlider (SliderEntry&, const Widget&);
    juce::Slider& createKnob (ControlEntry&, const Widget&);
    juce::Slider& createFader (ControlEntry&, const Widget&);
    void createZoneVolumeKnob (SliderEntry&, const Widget&);
    void createComboBox (ComboEntry&, const Widget&);
    void createChoiceBox (ComboEntry&, const Widget&);
    void createDelayDivisionBox (ComboEntry&, const Widget&);
    void createPresetSelector (ComboEntry&, const Widget&);
    void createBypassButton (ControlEntry&, const Widget&);
    juce::StringArray getProgramNames();
    int getSelectedProgram (int numPrograms) const;

    // OrvaneEditorActions.cpp
    void closeMidiListDialog();
    bool refreshIf (bool succeeded);

    OrvaneProcessor& instrument;
    OrvaneLookAndFeel look;
    UiLayout layout;
    LayoutImages images;
    std::vector<std::unique_ptr<ControlEntry>> entries;

    SafePointer<MidiListPopupDialog> midiListDialog;
    int midiListWidgetIndex = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneEditor)
};

} // namespace Orvane
