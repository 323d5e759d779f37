/*
 * Turns a sample's description into a tree and back through the one table in forEachField, and
 * chooses the text to show for it. A new field needs a line in that table to be stored at all.
 */
#include "model/records/Sample.h"

#include "model/records/Ids.h"
#include "model/records/PathText.h"
#include "model/records/TreeFields.h"

namespace Orvane
{
namespace
{

template <typename Record, typename Visitor>
void forEachField (Record& sample, Visitor&& visit)
{
    visit (Id::id, sample.id);
    visit (Id::name, sample.name);
    visit (Id::originalPath, sample.originalPath);
    visit (Id::embeddedPath, sample.embeddedPath);
    visit (Id::sampleRate, sample.sampleRate);
    visit (Id::numChannels, sample.numChannels);
    visit (Id::length, sample.length);
    visit (Id::defaultTune, sample.defaultTune);
    visit (Id::isVocal, sample.isVocal);
}

} // namespace

juce::ValueTree Sample::toValueTree (const Sample& sample)
{
    juce::ValueTree tree (Id::Sample);
    forEachField (sample, TreeFields::Writer { tree });
    return tree;
}

Sample Sample::fromValueTree (const juce::ValueTree& tree)
{
    Sample sample;
    forEachField (sample, TreeFields::Reader { tree });
    return sample;
}

juce::String Sample::getDisplayName (const Sample& sample)
{
    // A bare id is only put off: it is still returned below when originalPath yields no file name.
    if (sample.name.isNotEmpty() && ! isBareIdText (sample.name))
        return sample.name;

    if (auto fileName = PathText::getFileNameWithoutExtension (sample.originalPath); fileName.isNotEmpty())
        return fileName;

    return sample.name.isNotEmpty() ? sample.name : "Sample";
}

bool Sample::isBareIdText (const juce::String& text)
{
    // This is the form juce::Uuid::toString gives, without dashes. The length test also rules out
    // an empty text, which containsOnly would accept.
    return text.length() == 32 && text.containsOnly ("0123456789abcdefABCDEF");
}

} // namespace Orvane
