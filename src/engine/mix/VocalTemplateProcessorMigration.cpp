/*
 * Brings older projects up to the parameters that the template's controls expect. The layout
 * decides: without a process button and a presence control, migrateTemplateParameters changes
 * nothing. Otherwise it moves the output gain to its new id, sets the switches and fills in
 * defaults, leaving values alone where their marker is already there.
 */
#include "engine/mix/VocalTemplateProcessor.h"

#include "engine/mix/VocalTemplateTable.h"

namespace Orvane
{

bool VocalTemplateProcessor::isTemplateEnabled (const juce::ValueTree& parameters)
{
    return readBool (parameters, ParamId::processTemplate);
}

bool VocalTemplateProcessor::layoutHasPresenceControls (const Widgets& widgets)
{
    const auto has = [&] (auto isWanted) { return std::any_of (widgets.begin(), widgets.end(), isWanted); };

    return has ([] (const Widget& widget) { return widget.type == WidgetType::ProcessButton; })
        && has ([] (const Widget& widget) { return widget.paramId == ParamId::presence.toString(); });
}

bool VocalTemplateProcessor::shouldProcessTemplate (const juce::ValueTree& parameters, const Widgets& widgets)
{
    return isTemplateEnabled (parameters) || layoutHasPresenceControls (widgets);
}

void VocalTemplateProcessor::migrateTemplateParameters (juce::ValueTree& parameters, Widgets& widgets)
{
    if (! layoutHasPresenceControls (widgets))
        return;

    renameOutputGainParameter (parameters, widgets);

    // Only for projects without the flag, because enableTemplateFlags also switches the processing
    // off.
    if (! isTemplateEnabled (parameters))
        enableTemplateFlags (parameters);

    // The presence property stands for the whole set: if it is missing, macros, details and bands
    // are all overwritten with defaults.
    if (! parameters.hasProperty (ParamId::presence))
        writeTemplateDefaults (parameters);
}

void VocalTemplateProcessor::renameOutputGainParameter (juce::ValueTree& parameters, Widgets& widgets)
{
    // A value already under the new id wins, and the old property then stays as it is.
    if (parameters.hasProperty (ParamId::outputGain) && ! parameters.hasProperty (ParamId::ktOutputGain))
    {
        // A copy, since changing the properties could invalidate a reference into them.
        const auto gain = parameters[ParamId::outputGain];
        parameters.setProperty (ParamId::ktOutputGain, gain, nullptr);
        parameters.removeProperty (ParamId::outputGain, nullptr);
    }

    // Runs even if no property was moved, so that a control does not keep pointing at the old id.
    for (auto& widget : widgets)
        if (widget.paramId == ParamId::outputGain.toString())
            widget.paramId = ParamId::ktOutputGain.toString();
}

void VocalTemplateProcessor::enableTemplateFlags (juce::ValueTree& parameters)
{
    parameters.setProperty (ParamId::processTemplate, 1.0, nullptr);
    parameters.setProperty (ParamId::processDspActive, 0.0, nullptr);
}

void VocalTemplateProcessor::resetMacroParameters (juce::ValueTree& parameters)
{
    for (const auto& row : VocalTemplateTable::macros)
        parameters.setProperty (row.id, row.defaultValue, nullptr);
}

void VocalTemplateProcessor::writeTemplateDefaults (juce::ValueTree& parameters)
{
    enableTemplateFlags (parameters);
    resetMacroParameters (parameters);
    // Writes the equaliser bands as well, derived from the same mix.
    writeDetails (parameters, VocalTemplateEngine::getDefaultSettings());
}

} // namespace Orvane
