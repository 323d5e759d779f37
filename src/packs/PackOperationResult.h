#pragma once

#include <juce_core/juce_core.h>

namespace Orvane
{

/** How installing or exporting a pack went. */
struct PackOperationResult
{
    bool success = false;
    bool pluginMismatch = false; /**< The pack is for another instrument; the caller may install it all the same. */
    juce::String message;        /**< For the user, on every outcome. */
    juce::String packPluginName; /**< On a mismatch: the instrument that the manifest names. */
    juce::String packName;       /**< After an install: the name in the manifest. */

    static PackOperationResult failure (const juce::String& text)
    {
        PackOperationResult result;
        result.message = text;
        return result;
    }
};

} // namespace Orvane
