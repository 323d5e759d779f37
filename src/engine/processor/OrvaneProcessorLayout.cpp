/*
 * Builds the host's parameter list by turning the rows of ParameterTable into JUCE parameters, in
 * table order. A row's kind picks the parameter class and, for floats, the curve between the
 * host's 0 to 1 and the real value. The float kinds differ only in their range and meet in
 * makeFloatParameter. Nothing here touches a processor object.
 */
#include "engine/processor/OrvaneProcessor.h"

#include "engine/processor/ParameterTable.h"

namespace Orvane
{
namespace
{

using ParameterTable::Kind;
using ParameterTable::Row;

juce::ParameterID makeParameterId (const juce::Identifier& id)
{
    // JUCE sorts an Audio Unit's parameters by this hint first, so another value for one of them
    // would move it among the rest.
    constexpr int versionHint = 1;
    return { id.toString(), versionHint };
}

/** Only the lower part of such a range can be reached: up to a second of attack, half a second of decay and a third
    of a second of release. Stored automation depends on exactly this mapping.
*/
juce::NormalisableRange<float> makeEnvelopeRange (const Row& row)
{
    // The shape has to be above 1, because both the clamp and the division below rely on a
    // positive span.
    const auto span = row.shape - 1.0f;

    // With a shape of 2000 the span is 1999: position 1 gives 999 / 1999, about 0.5 s, and
    // anything up to 0.001 gives 0 before the row's limits apply. The span is captured by value
    // because the range outlives this call.
    const auto toSeconds = [span] (float start, float end, float normalised)
    { return juce::jlimit (start, end, juce::jlimit (0.0f, span, 1000.0f * normalised - 1.0f) / span); };

    // The inverse: 0.25 s gives (499.75 + 1) / 1000, about 0.501. Times out of reach end at 1, so
    // 0.75 s comes back as about 0.5 s.
    const auto toNormalised = [span] (float start, float end, float seconds)
    { return juce::jlimit (start, 1.0f, (span * juce::jlimit (start, end, seconds) + 1.0f) * 0.001f); };

    return { row.lowest, row.highest, toSeconds, toNormalised };
}

juce::NormalisableRange<float> makeSkewedRange (const Row& row)
{
    juce::NormalisableRange<float> range { row.lowest, row.highest };
    // Here the shape is the value at the middle position, and must lie strictly between the
    // limits. In a range of 0 to 100 with shape 25, position 0.5 gives 25.
    range.setSkewForCentre (row.shape);
    return range;
}

} // namespace

OrvaneProcessor::ParameterLayout OrvaneProcessor::createParameterLayout()
{
    ParameterLayout layout;

    for (const auto& row : ParameterTable::rows)
    {
        // A new kind needs a case of its own, or its rows add no parameter. Choice, integer and
        // toggle rows start at 0 or off, whatever their defaultValue says.
        switch (row.kind)
        {
            case Kind::linear:
                addFloatParameter (layout, row.id, row.name, row.lowest, row.highest, row.defaultValue);
                break;
            case Kind::envelopeTime:
                layout.add (makeFloatParameter (row.id, row.name, makeEnvelopeRange (row), row.defaultValue));
                break;
            case Kind::skewed:
                layout.add (makeFloatParameter (row.id, row.name, makeSkewedRange (row), row.defaultValue));
                break;
            case Kind::choice:
                layout.add (std::make_unique<juce::AudioParameterChoice> (makeParameterId (row.id), row.name,
                                                                          row.getChoices(), 0));
                break;
            case Kind::integer:
                layout.add (std::make_unique<juce::AudioParameterInt> (makeParameterId (row.id), row.name,
                                                                       juce::roundToInt (row.lowest),
                                                                       juce::roundToInt (row.highest), 0));
                break;
            case Kind::toggle: addBoolParameter (layout, row.id, row.name); break;
        }
    }

    return layout;
}

void OrvaneProcessor::addFloatParameter (ParameterLayout& layout, const juce::Identifier& id, const juce::String& name,
                                         float lowest, float highest, float defaultValue)
{
    layout.add (makeFloatParameter (id, name, { lowest, highest }, defaultValue));
}

void OrvaneProcessor::addBoolParameter (ParameterLayout& layout, const juce::Identifier& id, const juce::String& name)
{
    layout.add (std::make_unique<juce::AudioParameterBool> (makeParameterId (id), name, false));
}

std::unique_ptr<juce::AudioParameterFloat> OrvaneProcessor::makeFloatParameter (const juce::Identifier& id,
                                                                                const juce::String& name,
                                                                                juce::NormalisableRange<float> range,
                                                                                float defaultValue)
{
    // The default is in the parameter's own units, not in the host's 0 to 1.
    return std::make_unique<juce::AudioParameterFloat> (makeParameterId (id), name, std::move (range), defaultValue);
}

} // namespace Orvane
