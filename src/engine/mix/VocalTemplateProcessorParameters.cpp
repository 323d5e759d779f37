/*
 * Describes the template's values as host parameters and copies them back into a tree. The tables
 * supply ids, ranges and defaults for macros and details, while the bands are generated from the
 * default tone curve. getParameterIds builds the same list to read its ids, so copying and state
 * saving follow createParameters without a second list to maintain.
 */
#include "engine/mix/VocalTemplateProcessor.h"

#include "engine/mix/VocalTemplateTable.h"

namespace Orvane
{
namespace
{

juce::ParameterID firstVersionOf (const juce::Identifier& id)
{
    // The 1 is JUCE's version hint, which Audio Unit builds use to keep the parameter order
    // stable. The id itself ties saved host sessions to the parameter.
    return { id.toString(), 1 };
}

} // namespace

void VocalTemplateProcessor::createParameters (ParameterList& list)
{
    using juce::AudioParameterBool;
    list.push_back (
        std::make_unique<AudioParameterBool> (firstVersionOf (ParamId::processTemplate), "Process Template", false));
    list.push_back (
        std::make_unique<AudioParameterBool> (firstVersionOf (ParamId::processDspActive), "Process DSP Active", false));

    const auto hidden = makeHiddenFloatAttributes();

    // The macros get plain attributes, so unlike the details and bands the host may automate them.
    for (const auto& row : VocalTemplateTable::macros)
        addFloatParameter (list, row.id, row.name, { row.lowest, row.highest }, row.defaultValue, {});

    for (const auto& row : VocalTemplateTable::details)
        addFloatParameter (list, row.id, row.name, { row.lowest, row.highest }, row.defaultValue, hidden);

    const auto curve = VocalTemplateEngine::getDefaultToneCurve();

    for (size_t band = 0; band < curve.size(); ++band)
    {
        const auto add = [&] (const char* field, const juce::NormalisableRange<float>& range, float defaultValue)
        {
            // bandId also names the properties in the tree, so parameter and property share one
            // id. The field names must match those used for reading and writing the bands.
            addFloatParameter (list, VocalTemplateTable::bandId (band, field),
                               "EQ " + juce::String (band) + " " + field, range, defaultValue, hidden);
        };

        // The skew of 0.28 gives low frequencies most of the travel: the middle of the range lies
        // at about 1700 Hz instead of 10010 Hz.
        add ("Freq", { 20.0f, 20000.0f, 1.0f, 0.28f }, curve[band].freq);
        add ("Gain", { -18.0f, 18.0f, 0.1f }, curve[band].gainDb);
        add ("Q", { 0.35f, 8.0f, 0.01f }, curve[band].q);
        // A whole number carried as a float. The step of 1 keeps it whole, and reading rounds it
        // again.
        add ("Type", { 0.0f, 5.0f, 1.0f }, static_cast<float> (curve[band].type));
    }
}

void VocalTemplateProcessor::addFloatParameter (ParameterList& list, const juce::Identifier& id,
                                                const juce::String& name, const juce::NormalisableRange<float>& range,
                                                float defaultValue,
                                                const juce::AudioParameterFloatAttributes& attributes)
{
    list.push_back (
        std::make_unique<juce::AudioParameterFloat> (firstVersionOf (id), name, range, defaultValue, attributes));
}

juce::AudioParameterFloatAttributes VocalTemplateProcessor::makeHiddenFloatAttributes()
{
    return juce::AudioParameterFloatAttributes().withMeta (true).withAutomatable (false);
}

juce::StringArray VocalTemplateProcessor::getParameterIds()
{
    // Creates all the parameters and throws them away, so a call allocates a good deal of memory.
    ParameterList list;
    createParameters (list);
    juce::StringArray ids;

    for (const auto& parameter : list)
        ids.add (parameter->paramID);

    return ids;
}

void VocalTemplateProcessor::copyParametersToTree (juce::AudioProcessorValueTreeState& state, juce::ValueTree& tree)
{
    for (const auto& id : getParameterIds())
        if (id != ParamId::processTemplate.toString() && id != ParamId::processDspActive.toString())
            copyParameterToTree (state, tree, id);
}

void VocalTemplateProcessor::copyParameterToTree (juce::AudioProcessorValueTreeState& state, juce::ValueTree& tree,
                                                  const juce::String& id)
{
    // Null for an unknown id. The casts then fail too, and the tree stays unchanged.
    const auto* parameter = state.getParameter (id);

    if (const auto* asBool = dynamic_cast<const juce::AudioParameterBool*> (parameter))
        tree.setProperty (id, asBool->get(), nullptr);
    else if (const auto* asChoice = dynamic_cast<const juce::AudioParameterChoice*> (parameter))
        tree.setProperty (id, asChoice->getIndex(), nullptr);
    else if (const auto* asInt = dynamic_cast<const juce::AudioParameterInt*> (parameter))
        tree.setProperty (id, asInt->get(), nullptr);
    else if (parameter != nullptr)
        tree.setProperty (id, parameter->convertFrom0to1 (parameter->getValue()), nullptr);
}

} // namespace Orvane
