/*
 * Gives the host a new editor for this processor, which the caller must delete.
 */
#include "engine/processor/OrvaneProcessor.h"
#include "ui/editor/OrvaneEditor.h"

namespace Orvane
{

juce::AudioProcessorEditor* OrvaneProcessor::createEditor()
{
    return new OrvaneEditor (*this);
}

} // namespace Orvane
