#pragma once

#include <functional>

namespace Orvane::Testing
{

/** Runs the message loop until the condition holds. False when it still does not after half a minute. */
[[nodiscard]] bool runMessageLoopUntil (const std::function<bool()>& condition);

/** Delivers everything that has been posted to the message thread so far. */
void deliverPostedMessages();

} // namespace Orvane::Testing
