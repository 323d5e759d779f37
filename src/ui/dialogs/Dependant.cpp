/*
 * Ties a heap object's life to a component by listening for its deletion, and builds a delayed
 * call on that. Without an owner, a LaterCall is deleted only by its own callback.
 */
#include "ui/dialogs/Dependant.h"

namespace Orvane
{
namespace
{

class LaterCall final : public Dependant, public juce::AsyncUpdater
{
public:
    LaterCall (juce::Component* ownerToFollow, std::function<void()> functionToCall)
        : Dependant (ownerToFollow),
          function (std::move (functionToCall))
    {
    }

private:
    void handleAsyncUpdate() override
    {
        // Deleted first, since the function may delete the owner.
        const auto call = std::move (function);
        // No member may be used after this; the function survives as a local.
        delete this;
        call();
    }

    std::function<void()> function;
};

} // namespace

Dependant::Dependant (juce::Component* ownerToFollow) : owner (ownerToFollow)
{
    if (owner != nullptr)
        owner->addComponentListener (this);
}

Dependant::~Dependant()
{
    if (owner != nullptr)
        owner->removeComponentListener (this);
}

void Dependant::componentBeingDeleted (juce::Component&)
{
    // Deleting a LaterCall also cancels its pending update, so the function never runs.
    delete this;
}

void callLater (juce::Component* owner, std::function<void()> function)
{
    (new LaterCall (owner, std::move (function)))->triggerAsyncUpdate();
}

} // namespace Orvane
