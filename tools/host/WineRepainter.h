#pragma once

#include <juce_events/juce_events.h>

namespace Orvane::Host
{

/** JUCE repaints at the display's vertical blank, which Wine 8 never reports. Under Wine, this redraws all of the
    message thread's windows on a timer instead. Anywhere else it does nothing.
*/
class WineRepainter final : private juce::Timer
{
public:
    WineRepainter();
    ~WineRepainter() override;

private:
    void timerCallback() override;
};

} // namespace Orvane::Host
