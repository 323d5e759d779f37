#include "engine/processor/OrvaneProcessor.h"

namespace Orvane
{

/** Off the message thread the parameters are left to the next block. The VST3 wrapper would hold their values until
    then anyway, and hand them to the host even if a restored state or the host itself had replaced them meanwhile.
*/
void OrvaneProcessor::publishChanges()
{
    if (! juce::MessageManager::existsAndIsCurrentThread())
    {
        blockAnnouncesParameters = true;
        deferredWork.trigger();
        return;
    }

    hostParameters.announceChanges();
    reportLatency();
    reportProgram();
}

/** One caller at a time, without a lock, as the host calls back. What another misses, the next interval reports. */
void OrvaneProcessor::reportLatency()
{
    if (reportingLatency.exchange (true))
        return;

    setLatencySamples (engineLatency);
    reportingLatency = false;
}

/** While a request waits, the host is ahead of us and must not be set back. */
void OrvaneProcessor::reportProgram()
{
    if (pendingProgram < 0 && programUnreported.exchange (false))
        updateHostDisplay (ChangeDetails().withProgramChanged (true));
}

void OrvaneProcessor::notifyStateChanged()
{
    if (! juce::MessageManager::existsAndIsCurrentThread())
    {
        editorOutOfDate = true;
        deferredWork.trigger();
        return;
    }

    // A copy, as the callback may replace itself.
    if (const auto callback = stateChangedCallback)
    {
        hostParameters.announceChanges();
        callback();
    }
}

void OrvaneProcessor::handleDeferredWork()
{
    loadPendingProgram();
    reportLatency();
    reportProgram();

    if (editorOutOfDate.exchange (false))
        notifyStateChanged();
}

} // namespace Orvane
