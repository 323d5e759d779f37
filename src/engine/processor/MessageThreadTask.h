#pragma once

#include <functional>
#include <memory>

namespace Orvane
{

/** Runs a function on the message thread, at intervals and on request.

    Unlike a Timer or an AsyncUpdater it may be destroyed on any thread: the destructor waits for a running call,
    and none follows. The intervals serve a block, which cannot post a message without allocating.
*/
class MessageThreadTask
{
public:
    MessageThreadTask (int intervalMs, std::function<void()> function);
    ~MessageThreadTask();

    /** Asks for a call ahead of the next interval. Any thread. */
    void trigger();

private:
    class Runner;
    std::shared_ptr<Runner> runner;
};

} // namespace Orvane
