#include "engine/processor/OrvaneProcessor.h"

#include "ui/editor/OrvaneEditor.h"

namespace Orvane
{

juce::AudioProcessorEditor* OrvaneProcessor::createEditor()
{
    ensureProjectLoaded();
    return new OrvaneEditor (*this);
}

} // namespace Orvane
