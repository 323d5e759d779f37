/*
 * Lets tests wait on the message thread for asynchronous work, by running the loop in slices of a
 * millisecond between checks.
 */
#include "support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace Orvane::Testing
{

bool runMessageLoopUntil (const std::function<bool()>& condition)
{
    constexpr auto patienceMs = 30'000.0;
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + patienceMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

void deliverPostedMessages()
{
    // Shared ownership keeps the flag alive if the callback runs only after the wait has given up.
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    EXPECT_TRUE (runMessageLoopUntil ([delivered] { return *delivered; }));
}

} // namespace Orvane::Testing
