/*
 * Connects the editor's knobs, faders, combo boxes, preset selectors and bypass buttons to the
 * instrument. A create method receives an entry, puts a control into it and leaves a refresh
 * function that brings the control back in line with the instrument. Where a host parameter drives
 * a slider or a choice box directly, the entry also gets a JUCE attachment; zone volumes, delay
 * divisions and presets go through calls on the instrument instead. If the parameter is missing,
 * the method returns before it creates anything, and the entry stays without a control. The
 * refresh functions refer to the control by reference, so they may run only while the entry still
 * holds it.
 */
#include "ui/editor/OrvaneEditor.h"

#include "engine/dsp/DelayDivisions.h"
#include "engine/processor/OrvaneProcessor.h"
#include "model/records/ParameterIds.h"
#include "ui/controls/DspBypassButtonControl.h"
#include "ui/controls/FilmstripFader.h"
#include "ui/controls/FilmstripKnob.h"
#include "ui/controls/PresetSelectorControl.h"
#include "ui/controls/WidgetComboBox.h"

namespace Orvane
{
namespace
{

using ParameterState = juce::AudioProcessorValueTreeState;

bool isBoundTo (const Widget& widget, const juce::Identifier& id)
{
    return widget.paramId == id.toString();
}

} // namespace

// A widget bound to outputGain is redirected to masterVolume, while the others keep their own id.
juce::String OrvaneEditor::getBoundParameterId (const Widget& widget)
{
    return isBoundTo (widget, ParamId::outputGain) ? ParamId::masterVolume.toString() : widget.paramId;
}

void OrvaneEditor::createSlider (SliderEntry& entry, const Widget& widget)
{
    // A zone's volume is reached through the instrument and not through the parameter state, so
    // this case has to leave before the lookup, which would give up on a null parameter.
    if (widget.isZoneVolumeKnob())
        return createZoneVolumeKnob (entry, widget);

    auto& state = instrument.getParameterState();
    const auto* parameter = state.getParameter (getBoundParameterId (widget));

    if (parameter == nullptr)
        return;

    auto& slider = widget.type == WidgetType::Knob ? createKnob (entry, widget) : createFader (entry, widget);
    // The id comes from the parameter that was found, since the widget's own id may have been
    // redirected. The attachment keeps a reference to the slider and gives it the parameter's
    // range, so the slider has to outlive it.
    entry.attachment = std::make_unique<ParameterState::SliderAttachment> (state, parameter->paramID, slider);
    // A parameter reports its value as 0 to 1, but the slider works in the parameter's own units:
    // on a linear range from -60 to 0, a value of 0.5 sets the slider to -30. No notification is
    // sent, so a refresh does not write back.
    entry.refresh = [&slider, parameter]
    { slider.setValue (parameter->convertFrom0to1 (parameter->getValue()), juce::dontSendNotification); };
}

// Serves parameter knobs and zone volume knobs alike. Without a valid skin the entry gets a plain
// JUCE rotary slider, so the widget still works when its image is not available.
juce::Slider& OrvaneEditor::createKnob (ControlEntry& entry, const Widget& widget)
{
    const auto& skin = images.getSkin (layout.getWidgetSkin (widget));

    if (! skin.isValid())
        return entry.create<juce::Slider> (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);

    auto& knob = entry.create<FilmstripKnob>();
    knob.configure (skin, layout.applySkinDefaults (widget));
    return knob;
}

juce::Slider& OrvaneEditor::createFader (ControlEntry& entry, const Widget& widget)
{
    const auto& skin = images.getSkin (widget.imagePath);
    // The direction matters here only for the plain slider below; a skinned fader is configured
    // from the widget itself.
    const auto style = widget.filmstripVertical ? juce::Slider::LinearVertical : juce::Slider::LinearHorizontal;

    if (! skin.isValid())
        return entry.create<juce::Slider> (style, juce::Slider::NoTextBox);

    auto& fader = entry.create<FilmstripFader>();
    fader.configure (skin, widget);
    return fader;
}

void OrvaneEditor::createZoneVolumeKnob (SliderEntry& entry, const Widget& widget)
{
    const auto root = widget.zoneRootNote;

    auto& knob = createKnob (entry, widget);
    // There is no attachment to set the range, so it is set here, before the first refresh puts a
    // value in.
    knob.setRange (0.0, 1.0, 0.001);
    // The root note is captured by value, so the function does not depend on the widget after this
    // method returns. It is the key for both writing and reading the volume.
    knob.onValueChange = [this, &knob, root] { instrument.setZoneVolume (root, static_cast<float> (knob.getValue())); };
    entry.refresh = [this, &knob, root]
    { knob.setValue (instrument.getZoneVolume (root), juce::dontSendNotification); };
}

// The preset and the delay division have to be picked out first, because the last branch creates a
// box only for a choice parameter.
void OrvaneEditor::createComboBox (ComboEntry& entry, const Widget& widget)
{
    if (isBoundTo (widget, ParamId::presetIndex))
        createPresetSelector (entry, widget);
    else if (isBoundTo (widget, ParamId::delaySyncDiv))
        createDelayDivisionBox (entry, widget);
    else
        createChoiceBox (entry, widget);
}

void OrvaneEditor::createChoiceBox (ComboEntry& entry, const Widget& widget)
{
    auto& state = instrument.getParameterState();
    // The cast gives null both for an unknown id and for a parameter that is not a choice, so
    // either way no box is created.
    const auto* choice = dynamic_cast<juce::AudioParameterChoice*> (state.getParameter (widget.paramId));

    if (choice == nullptr)
        return;

    auto& box = entry.create<WidgetComboBox> (widget);
    // The items have to be in the box before the attachment is made, because the attachment
    // selects the current one at once and works out its position from the number of items.
    fillComboItems (box, choice);
    entry.attachment = std::make_unique<ParameterState::ComboBoxAttachment> (state, widget.paramId, box);
    // Item ids start at 1, as JUCE keeps 0 for "nothing selected": choice index 2 is item id 3.
    entry.refresh = [&box, choice] { box.setSelectedId (choice->getIndex() + 1, juce::dontSendNotification); };
}

void OrvaneEditor::createDelayDivisionBox (ComboEntry& entry, const Widget& widget)
{
    auto& box = entry.create<WidgetComboBox> (widget);
    // The null parameter asks for the delay divisions instead of the choices of a parameter.
    fillComboItems (box, nullptr);
    // With nothing selected the id is 0, which makes the index -1, so the index passes through
    // clampIndex before the instrument gets it.
    box.onChange = [this, &box] { instrument.setDelayDivision (DelayDivisions::clampIndex (box.getSelectedId() - 1)); };
    entry.refresh = [this, &box] { box.setSelectedId (instrument.getDelayDivision() + 1, juce::dontSendNotification); };
}

// A choice parameter supplies its own names, null stands for the table of delay divisions, and a
// parameter of another kind leaves the box empty. Both lists get the ids 1, 2, 3 and so on in
// order, which the index conversions elsewhere rely on.
void OrvaneEditor::fillComboItems (juce::ComboBox& box, const juce::RangedAudioParameter* parameter)
{
    // Item ids must be unique within a box, so a second fill has to start from an empty one.
    box.clear (juce::dontSendNotification);

    if (const auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (parameter))
        box.addItemList (choice->choices, 1);
    else if (parameter == nullptr)
        for (const auto& division : DelayDivisions::table)
            box.addItem (division.name, box.getNumItems() + 1);
}

void OrvaneEditor::createPresetSelector (ComboEntry& entry, const Widget& widget)
{
    auto& selector = entry.create<PresetSelectorControl>();
    selector.setStyle (PresetSelectorControl::makeStyle (widget));
    entry.refresh = [this, &selector] { refreshPresetSelector (selector); };

    selector.onPresetSelected = [this, &selector] (int index)
    {
        instrument.selectProgram (index);
        refreshPresetSelector (selector); // a preset that could not be read must not show as loaded
    };
}

// The names go in before the index, which counts within the new list. The list is fetched again
// each time, so programs added or removed since the last refresh show up.
void OrvaneEditor::refreshPresetSelector (PresetSelectorControl& selector)
{
    const auto names = getProgramNames();
    selector.setPresetNames (names);
    selector.setSelectedPresetIndex (getSelectedProgram (names.size()), juce::dontSendNotification);
}

void OrvaneEditor::fillPresetCombo (juce::ComboBox& box)
{
    PresetSelectorControl::fillWithNames (box, getProgramNames());
}

void OrvaneEditor::selectPresetComboItem (juce::ComboBox& box)
{
    // Ids are one above the program index. With no programs the index is 0, so id 1 is asked for.
    box.setSelectedId (getSelectedProgram (instrument.getProgramList().size()) + 1, juce::dontSendNotification);
}

// Keeps the order of the program list, so that a position among the names is also a program index.
juce::StringArray OrvaneEditor::getProgramNames()
{
    juce::StringArray names;

    for (const auto& program : instrument.getProgramList())
        names.add (program.getName());

    return names;
}

int OrvaneEditor::getSelectedProgram (int numPrograms) const
{
    // The upper limit is applied first, so that an empty list gives 0 and not -1. Of 10 programs,
    // a selection of 12 becomes 9, and a selection of -1 becomes 0.
    return juce::jmax (0, juce::jmin (instrument.getSelectedProgram(), numPrograms - 1));
}

void OrvaneEditor::createBypassButton (ControlEntry& entry, const Widget& widget)
{
    auto& state = instrument.getParameterState();

    // Checked before the button is created, so that an unknown id leaves the entry empty.
    if (state.getParameter (widget.paramId) == nullptr)
        return;

    auto& button = entry.create<DspBypassButtonControl>();
    button.configure (images.getBypassSkin (widget), widget);
    button.bindToParameter (&state, widget.paramId);
    entry.refresh = [&button] { button.refreshFromSource(); };
}

} // namespace Orvane
