#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** Something made with new that owns itself, and is deleted at the latest together with the component it serves.

    A host may destroy the editor, destroy the processor and unload the module without running the message loop
    in between, so nothing that the editor opened can wait for a later turn of the loop to go away.
*/
class Dependant : private juce::ComponentListener
{
public:
    ~Dependant() override;

    /** The component served; null when there is none. */
    juce::Component* getOwner() const noexcept { return owner; }

protected:
    explicit Dependant (juce::Component* ownerToFollow);

private:
    void componentBeingDeleted (juce::Component&) final;

    juce::Component* const owner;

    JUCE_DECLARE_NON_COPYABLE (Dependant)
};

/** Runs the function on a later turn of the message loop, unless the owner, if there is one, is deleted first. */
void callLater (juce::Component* owner, std::function<void()> function);

} // namespace Orvane
