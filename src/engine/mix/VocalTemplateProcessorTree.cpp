/*
 * Translates between the Parameters tree and the structs that the mix and the chain use. Tables
 * pair a property id with a struct member, so one loop serves all the rows, and the bands use
 * generated ids. Reads replace missing or non-finite values by defaults, and writes to an invalid
 * tree are dropped, so callers need no check of their own.
 */
#include "engine/mix/VocalTemplateProcessor.h"

#include "engine/mix/VocalTemplateTable.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

using VocalTemplateTable::bandId;

// Taking the tree by value is enough, because a ValueTree is a handle and the copy changes the
// same shared data.
void write (juce::ValueTree tree, const juce::Identifier& id, float value)
{
    if (tree.isValid())
        tree.setProperty (id, value, nullptr);
}

void writeBands (const juce::ValueTree& tree, const VocalTemplateEngine::ToneCurve& bands)
{
    for (size_t index = 0; index < bands.size(); ++index)
    {
        const auto& band = bands[index];
        write (tree, bandId (index, "Freq"), band.freq);
        write (tree, bandId (index, "Gain"), band.gainDb);
        write (tree, bandId (index, "Q"), band.q);
        write (tree, bandId (index, "Type"), static_cast<float> (band.type));
    }
}

VocalTemplateEngine::ToneCurve toneCurveOf (const MixSettings& mix)
{
    VocalTemplateEngine::ToneCurve bands {};
    makeToneCurve (bands, mix.hpfHz, mix.mudCutDb, mix.boxCutDb, mix.harshCutDb, mix.presenceBoostDb, mix.airBoostDb);
    return bands;
}

} // namespace

VocalTemplateEngine::Settings VocalTemplateProcessor::getCurrentSettings() const
{
    VocalTemplateEngine::Settings settings { readEqBands() };

    for (const auto& row : VocalTemplateTable::macros)
        settings.*row.inChain = readFloat (row.id, row.defaultValue);

    for (const auto& row : VocalTemplateTable::details)
        if (row.inChain != nullptr)
            settings.*row.inChain = readFloat (row.id, row.defaultValue);

    return settings;
}

VocalTemplateProcessor::ToneCurve VocalTemplateProcessor::readEqBands() const
{
    ToneCurve bands {};

    for (size_t index = 0; index < bands.size(); ++index)
    {
        auto& band = bands[index];
        band.freq = readFloat (bandId (index, "Freq"), band.freq);
        band.gainDb = readFloat (bandId (index, "Gain"), band.gainDb);
        band.q = readFloat (bandId (index, "Q"), band.q);
        // Rounding comes before the conversion, so 2.9999 gives type 3 and not 2. The limits
        // matter because converting a float outside the range of int is undefined.
        band.type = limitToInt (INT_MIN, INT_MAX, std::round (readFloat (bandId (index, "Type"), 0.0f)));
    }

    return bands;
}

void VocalTemplateProcessor::writeEqBands (const ToneCurve& bands)
{
    writeBands (getTree(), bands);
}

void VocalTemplateProcessor::writeToneCurve (const MixSettings& settings)
{
    writeEqBands (toneCurveOf (settings));
}

void VocalTemplateProcessor::writeDetails (const juce::ValueTree& tree, const MixSettings& settings)
{
    // Static and given its tree, so the migration can use it without a processor.
    for (const auto& row : VocalTemplateTable::details)
        write (tree, row.id, settings.*row.inMix);

    writeBands (tree, toneCurveOf (settings));
}

float VocalTemplateProcessor::readFloat (const juce::Identifier& id, float defaultValue) const
{
    const float value = getTree().getProperty (id, defaultValue);
    // A NaN or an infinity in a project would otherwise reach the filters and stay in their state.
    return std::isfinite (value) ? value : defaultValue;
}

void VocalTemplateProcessor::writeFloat (const juce::Identifier& id, float value)
{
    write (getTree(), id, value);
}

bool VocalTemplateProcessor::readBool (const juce::ValueTree& tree, const juce::Identifier& id)
{
    // A missing property reads as 0 and so as off. Going through a double lets stored bools and
    // numbers such as 1.0 count alike.
    return static_cast<double> (tree[id]) > 0.5;
}

juce::ValueTree VocalTemplateProcessor::createStateTree (const juce::ValueTree& parameters)
{
    juce::ValueTree state ("KelTorTemplateState");

    for (const auto& id : getParameterIds())
        if (const auto* value = parameters.getPropertyPointer (id))
            state.setProperty (id, *value, nullptr);

    return state;
}

void VocalTemplateProcessor::restoreStateTree (juce::ValueTree& target, const juce::ValueTree& state)
{
    for (int index = 0; index < state.getNumProperties(); ++index)
    {
        const auto id = state.getPropertyName (index);
        // Takes over whatever the state holds without checking the ids. Properties that only the
        // target has are kept.
        target.setProperty (id, state[id], nullptr);
    }
}

} // namespace Orvane
