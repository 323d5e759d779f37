/*
 * Keeps a bypass flag in step with one source, a host parameter or a tree property, and swaps
 * between two sets of colours when it changes. A click runs toggle, which writes the flipped flag
 * to the source and then shows it. Changes to the parameter come in through parameterChanged,
 * whose async update reads the source again; the tree has no listener here, so other changes to it
 * show after refreshFromSource.
 */
#include "ui/controls/DspBypassButtonControl.h"

#include "model/project/EffectSectionTable.h"

namespace Orvane
{

DspBypassButtonControl::DspBypassButtonControl()
{
    setInterceptsMouseClicks (true, false);
    onClick = [this] { toggle(); };
    updateFace();
}

DspBypassButtonControl::~DspBypassButtonControl()
{
    unbind();
}

DspBypassButtonControl::Style DspBypassButtonControl::makeStyle (const Widget& widget)
{
    const auto running = makeFace (widget, Style().label);

    return { .label = running.label,
             .fill = running.fill,
             .border = running.border,
             .text = running.text,
             .offFill = widget.bypassOffFill,
             .offBorder = widget.bypassOffBorder,
             .offText = widget.bypassOffText,
             .borderWidth = running.borderWidth };
}

void DspBypassButtonControl::setStyle (const Style& newStyle)
{
    style = newStyle;
    updateFace();
    setSkin ({});
}

void DspBypassButtonControl::configure (const juce::Image& image, const Widget& widget)
{
    // The style goes first, because setStyle clears the skin.
    setStyle (makeStyle (widget));
    setSkin (Filmstrip::forButton (image, widget));
}

void DspBypassButtonControl::bindToParameter (juce::AudioProcessorValueTreeState* state,
                                              const juce::String& parameterId)
{
    // Must come before boundId changes: the listener is removed under the old ID.
    unbind();
    parameters = state;
    boundId = parameterId;

    if (parameters != nullptr)
        parameters->addParameterListener (boundId, this);

    refreshFromSource();
}

void DspBypassButtonControl::bindToTree (juce::ValueTree* parametersTree, const juce::String& property,
                                         std::function<void()> callback)
{
    unbind();
    // An empty property leaves no source, so a click flips the button alone and the callback does
    // not run.
    tree = property.isEmpty() ? nullptr : parametersTree;
    boundId = property;
    onToggled = std::move (callback);
    refreshFromSource();
}

void DspBypassButtonControl::unbind()
{
    if (parameters != nullptr)
        parameters->removeParameterListener (boundId, this);

    parameters = nullptr;
    tree = nullptr;
    onToggled = nullptr;
}

void DspBypassButtonControl::refreshFromSource()
{
    // Without a source, or with an ID the state does not know, the flag keeps its last value.
    if (tree != nullptr)
        show (EffectSectionTable::readBoolParameter (*tree, boundId));
    else if (const auto* value = parameters != nullptr ? parameters->getRawParameterValue (boundId) : nullptr)
        show (value->load() > 0.5f);
}

void DspBypassButtonControl::toggle()
{
    const auto shouldBypass = ! bypassed;

    if (tree != nullptr)
        tree->setProperty (boundId, shouldBypass, nullptr);
    else if (auto* parameter = parameters != nullptr ? parameters->getParameter (boundId) : nullptr)
        parameter->setValueNotifyingHost (shouldBypass ? 1.0f : 0.0f);

    if (tree != nullptr && onToggled)
        onToggled();

    // Shown at once, without waiting for the async refresh, which then finds the same value and
    // changes nothing.
    show (shouldBypass);
}

int DspBypassButtonControl::getFrameIndex() const noexcept
{
    // A skin with a single frame has last frame 0, so min (1, 0) keeps frame 0 in both states.
    return bypassed ? juce::jmin (1, getSkin().getLastFrame()) : 0;
}

void DspBypassButtonControl::parameterChanged (const juce::String& parameterId, float)
{
    if (parameterId == boundId)
        triggerAsyncUpdate();
}

void DspBypassButtonControl::show (bool isNowBypassed)
{
    if (std::exchange (bypassed, isNowBypassed) != isNowBypassed)
        updateFace();
}

void DspBypassButtonControl::updateFace()
{
    if (bypassed)
        setFace ({ style.label, style.offFill, style.offBorder, style.offText, style.borderWidth });
    else
        setFace ({ style.label, style.fill, style.border, style.text, style.borderWidth });
}

} // namespace Orvane
