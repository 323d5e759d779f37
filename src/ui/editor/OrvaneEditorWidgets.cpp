/*
 * Turns a widget of the layout into a live control on the editor. addWidget calls createControl,
 * which adds an entry of the kind that the widget's type needs and hands it to a create method;
 * addWidget then shows the control and refreshes it for the first time, or removes an entry that
 * was left without one. A create method can leave a refresh function, which copies stored state
 * into the control, and a tick function, which follows what changes while the instrument runs,
 * such as levels and progress. These functions and the click handlers capture the editor and often
 * the control too, so they must not outlive either.
 */
#include "ui/editor/OrvaneEditor.h"

#include "engine/dsp/SpectrumAnalyser.h"
#include "engine/processor/OrvaneProcessor.h"
#include "ui/controls/AllPresetsButtonControl.h"
#include "ui/controls/FilmstripVuMeter.h"
#include "ui/controls/InstrumentKeyboardControl.h"
#include "ui/controls/ProcessStatusDisplay.h"
#include "ui/controls/SamplePadControl.h"
#include "ui/controls/SavePresetButtonControl.h"
#include "ui/controls/VisualEqControl.h"
#include "ui/dialogs/Dependant.h"
#include "ui/look/Fonts.h"

namespace Orvane
{

// The visual EQ's tick passes a bare pointer to an array of numSpectrumBins values, so a
// difference in size would go unnoticed at run time.
static_assert (VisualEqControl::numSpectrumBins == SpectrumAnalyser::numBands);

void OrvaneEditor::addWidget (int index)
{
    // The number of entries shows whether createControl added one. Without this check, a widget
    // that gets no entry would make back() return the entry of an earlier widget, or read from an
    // empty list.
    const auto numEntries = entries.size();
    createControl (index, layout.widgets.getReference (index));

    if (entries.size() == numEntries)
        return;

    auto& entry = *entries.back();

    // This happens, for example, when a slider's parameter does not exist. The new entry is the
    // last one, so removing the last is enough.
    if (entry.control == nullptr)
    {
        entries.pop_back();
        return;
    }

    addAndMakeVisible (*entry.control);

    if (entry.refresh)
        entry.refresh();
}

// Adds at most one entry, at the end of the list, which addWidget depends on. The switch has no
// default, so a compiler with the matching warning turned on can report a widget type that is not
// handled.
void OrvaneEditor::createControl (int index, const Widget& widget)
{
    using Button = SavePresetButtonControl;

    switch (widget.type)
    {
        case WidgetType::Knob:
        case WidgetType::Slider: return createSlider (addEntry<SliderEntry> (index), widget);
        case WidgetType::ComboBox: return createComboBox (addEntry<ComboEntry> (index), widget);
        case WidgetType::VuMeter: return createVuMeter (addEntry<VuMeterEntry> (index), widget);
        case WidgetType::BypassButton: return createBypassButton (addEntry (index), widget);
        case WidgetType::Label: return createLabel (addEntry (index), widget);
        case WidgetType::Keyboard: return createKeyboard (addEntry (index), widget);
        case WidgetType::Pad: return createPad (addEntry (index), widget);
        case WidgetType::VisualEq: return createVisualEq (addEntry (index), widget);

        case WidgetType::SaveButton:
            return createButton<Button> (addEntry (index), widget, [this] { confirmSaveCurrentPreset(); });
        // Uses the same button class as saving does; only the click differs. The index is copied,
        // so the dialog can be opened for this widget later.
        case WidgetType::InfoButton:
            return createButton<Button> (addEntry (index), widget, [this, index] { openAboutDialog (index); });
        case WidgetType::ProcessButton: return createProcessButton (addEntry (index), widget);

        case WidgetType::AllPresetsButton:
            return createDialogButton (addEntry (index), widget, &OrvaneEditor::openAllPresetsDialog);
        case WidgetType::ExpansionsButton:
            return createDialogButton (addEntry (index), widget, &OrvaneEditor::openExpansionsDialog);
        case WidgetType::MidiListButton:
            return createDialogButton (addEntry (index), widget, &OrvaneEditor::toggleMidiListDialog);
        case WidgetType::FxPresetsButton:
            return createDialogButton (addEntry (index), widget, &OrvaneEditor::openFxPresetsDialog);

        // These types add no entry, so addWidget stops right after the call.
        case WidgetType::Button:
        case WidgetType::Image:
        case WidgetType::Logo: return;
    }
}

// Works with any control that has configure and onClick. The definition is in a source file, so
// other source files cannot instantiate it.
template <typename Button>
void OrvaneEditor::createButton (ControlEntry& entry, const Widget& widget, const std::function<void()>& onClick)
{
    auto& button = entry.create<Button>();
    button.configure (images.getSkin (widget.imagePath), widget);
    button.onClick = onClick;
}

// The method to open is passed as a member pointer and called on this editor with the widget's
// index. The index is copied out of the entry, so the click does not need the entry.
void OrvaneEditor::createDialogButton (ControlEntry& entry, const Widget& widget, void (OrvaneEditor::*open) (int))
{
    createButton<AllPresetsButtonControl> (entry, widget,
                                           [this, open, index = entry.widgetIndex] { (this->*open) (index); });
}

void OrvaneEditor::createProcessButton (ControlEntry& entry, const Widget& widget)
{
    // Has to come first, because the tick below takes its reference from entry.control, which is
    // null until the button exists.
    createButton<SavePresetButtonControl> (entry, widget, [this] { instrument.applyProcessProfile(); });

    // In step with the analysis that it starts, but only while something else needs the timer.
    entry.tick = [&button = *entry.control] { button.repaint(); };
    entry.tickOnlyRepaints = true;
}

void OrvaneEditor::createLabel (ControlEntry& entry, const Widget& widget)
{
    // One reserved parameter id turns a label into the status display of the analysis.
    if (widget.paramId == Widget::processStatusParamId)
        return createProcessStatus (entry, widget);

    auto& label = entry.create<juce::Label>();
    label.setText (widget.label.isEmpty() ? "Label" : widget.label, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, widget.comboTextColour);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setJustificationType (widget.comboCentredText ? juce::Justification::centred
                                                        : juce::Justification::centredLeft);
    // A size of 0 or less gives 14 pixels.
    label.setFont (Fonts::forLabel (widget.labelFontSize, 14.0f));
    // Lets clicks through to whatever lies beneath the label.
    label.setInterceptsMouseClicks (false, false);
}

void OrvaneEditor::createProcessStatus (ControlEntry& entry, const Widget& widget)
{
    // Captured by value below, since the tick runs long after this method has returned.
    const juce::String idleText = widget.label.isEmpty() ? "Press Process to analyse vocal" : widget.label;

    auto& display = entry.create<ProcessStatusDisplay>();
    display.configure (widget);

    // An empty status brings back the idle text. Progress is passed on only while the analysis is
    // listening; at other times noProgress stands in for it, so an old value does not stay on
    // show.
    entry.tick = [this, &display, idleText]
    {
        const auto status = instrument.getMixAnalysisStatus();
        display.setStatus (status.isEmpty() ? idleText : status);
        display.setProgress (instrument.isMixAnalysisListening() ? instrument.getMixAnalysisProgress()
                                                                 : ProcessStatusDisplay::noProgress);
    };
}

void OrvaneEditor::createKeyboard (ControlEntry& entry, const Widget& widget)
{
    auto& keyboard = entry.create<InstrumentKeyboardControl> (instrument.getKeyboardState());
    keyboard.setSettings (InstrumentKeyboardControl::makeSettings (widget));
    keyboard.setComputerKeyboardEnabled (false);
}

// Pads are built on the same keyboard state as the on-screen keyboard, so both work on one set of
// held notes.
void OrvaneEditor::createPad (ControlEntry& entry, const Widget& widget)
{
    entry.create<SamplePadControl> (instrument.getKeyboardState())
        .configure (images.getSkin (widget.imagePath), widget);
}

void OrvaneEditor::createVuMeter (VuMeterEntry& entry, const Widget& widget)
{
    auto& meter = entry.create<FilmstripVuMeter>();
    meter.configure (images.getSkin (widget.imagePath), widget);
    entry.channel = widget.vuMeterChannel;
    // The channel is read from the entry at each tick, so a later change to entry.channel takes
    // effect without a new meter. The reference stays good as the list grows, because the list
    // holds pointers to its entries.
    entry.tick = [this, &meter, &entry] { meter.setLevel (instrument.getOutputLevel (entry.channel)); };
}

void OrvaneEditor::createVisualEq (ControlEntry& entry, const Widget& widget)
{
    // The functions below keep the index and not the widget, because a reference into the layout's
    // array could dangle once the array changes. The index must therefore go on meaning the same
    // widget while the entry lives.
    const auto index = entry.widgetIndex;

    auto& graph = entry.create<VisualEqControl>();
    graph.setStyle (widget.getVisualEqStyle());

    // The steps of a gesture go into the layout, and the engine hears of the gesture on the next turn of the message
    // loop after it has ended, unless the editor is gone by then. A removal is told as a new count, and is heard at
    // once. All bands go each time, so that neither a block nor a saved state sees half of a removal.
    graph.onBandChanged = [this, &graph, index] (int, const VisualEqBandState&)
    { instrument.storeVisualEqBands (index, graph.getBands(), graph.getBandCount()); };
    graph.onBandCountChanged = [this, &graph, index] (int)
    { instrument.setVisualEqBands (index, graph.getBands(), graph.getBandCount()); };
    graph.onEditFinished = [this] { callLater (this, [this] { instrument.pushVisualEqBandsToEngine(); }); };

    // The layout is the source here, so bands that were changed there, for instance by loading a
    // preset, replace what the graph shows.
    entry.refresh = [this, &graph, index]
    {
        const auto& current = layout.widgets.getReference (index);
        graph.setBands (current.visualEqBands, current.visualEqBandCount);
    };

    entry.tick = [this, &graph]
    {
        // Starts at zero each time, so a band that is not written reads as silence and not as
        // leftover memory.
        std::array<float, VisualEqControl::numSpectrumBins> levels {};
        instrument.copySpectrumLevels (levels.data());
        graph.setSpectrum (levels.data());
    };
}

} // namespace Orvane
