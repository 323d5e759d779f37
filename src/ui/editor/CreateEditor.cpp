#include "engine/processor/OrvaneProcessor.h"

namespace Orvane
{

juce::AudioProcessorEditor* OrvaneProcessor::createEditor()
{
    ensureProjectLoaded();
    return new juce::GenericAudioProcessorEditor (*this);
}

} // namespace Orvane
