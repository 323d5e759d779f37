/*
 * A timer and an async update both lead to one function, which runs under a lock. Destruction
 * takes that lock and sets a flag, so a callback that comes late finds the flag and does nothing.
 * Shared ownership lets the runner outlive its task until the message thread drops it.
 */
#include "engine/processor/MessageThreadTask.h"

#include <juce_events/juce_events.h>

namespace Orvane
{

class MessageThreadTask::Runner final : public juce::Timer, public juce::AsyncUpdater
{
public:
    explicit Runner (std::function<void()> functionToRun) : function (std::move (functionToRun)) {}

    void stop()
    {
        stopTimer();
        cancelPendingUpdate();

        // Taking the lock waits for a call that is already running on another thread.
        const juce::ScopedLock scope (lock);
        stopped = true;
    }

private:
    void timerCallback() override { handleAsyncUpdate(); }

    void handleAsyncUpdate() override
    {
        const juce::ScopedLock scope (lock);

        if (! stopped)
            function();
    }

    const std::function<void()> function;
    juce::CriticalSection lock;
    bool stopped = false;
};

MessageThreadTask::MessageThreadTask (int intervalMs, std::function<void()> function)
    : runner (std::make_shared<Runner> (std::move (function)))
{
    runner->startTimer (intervalMs);
}

MessageThreadTask::~MessageThreadTask()
{
    runner->stop();

    // The message thread may be just about to enter a callback, so it is the one to let go of the runner.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        juce::MessageManager::callAsync ([lastOwner = std::move (runner)] {});
}

void MessageThreadTask::trigger()
{
    runner->triggerAsyncUpdate();
}

} // namespace Orvane
