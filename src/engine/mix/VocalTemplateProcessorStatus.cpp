/*
 * Builds the status texts from the layout's label, with a built-in text for each one that the
 * label leaves empty, and fills in their placeholders. The label is looked up on each call, so a
 * changed layout shows at the next request.
 */
#include "engine/mix/VocalTemplateProcessor.h"

namespace Orvane
{
namespace
{

/** A blank widget when the layout has no status label. */
Widget findStatusLabel (const juce::Array<Widget>* widgets)
{
    if (widgets != nullptr)
        for (const auto& widget : *widgets)
            if (widget.type == WidgetType::Label && widget.paramId == Widget::processStatusParamId)
                return widget;

    return {};
}

} // namespace

VocalTemplateProcessor::StatusTexts VocalTemplateProcessor::getStatusTexts() const
{
    const auto label = findStatusLabel (layoutWidgets);

    return { textOrDefault (label.label, "Press Process to analyse vocal"),
             textOrDefault (label.processStatusListening, "Listening to vocal..."),
             textOrDefault (label.processStatusWaiting, "Play vocal now - analyzing..."),
             textOrDefault (label.processStatusApplying, "Applying KOVRA mix..."),
             textOrDefault (label.processStatusDone, "KOVRA applied  |  OUT +{dB} dB") };
}

juce::String VocalTemplateProcessor::formatStatusText (const juce::String& text, float decibels, int frames)
{
    const juce::String level (decibels, 0);
    // Both level names get the same number, and a text without placeholders passes through
    // unchanged.
    return text.replace ("{dB}", level).replace ("{outDb}", level).replace ("{frames}", juce::String (frames));
}

juce::String VocalTemplateProcessor::formatAppliedText (const StatusTexts& texts, float outDb)
{
    return formatStatusText (texts.applied, outDb, 0);
}

juce::String VocalTemplateProcessor::formatListeningText (const StatusTexts& texts, int frames)
{
    // A "{dB}" in a listening text gets a level of 0. The built-in text has no "{frames}", so the
    // count shows only if the label asks for it.
    return formatStatusText (texts.listening, 0.0f, frames);
}

juce::String VocalTemplateProcessor::textOrDefault (const juce::String& text, const juce::String& fallback)
{
    return text.isNotEmpty() ? text : fallback;
}

} // namespace Orvane
