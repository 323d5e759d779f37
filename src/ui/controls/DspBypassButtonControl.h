#pragma once

#include "ui/controls/MouseHooks.h"
#include "ui/controls/SkinnedButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Orvane
{

/** Shows whether an effect section is bypassed, and flips that on a click. Bound to a host parameter or to a
    property of a tree, either of which must outlive it.
*/
class DspBypassButtonControl : public WithMouseHooks<SkinnedButton>,
                               public juce::AudioProcessorValueTreeState::Listener,
                               private juce::AsyncUpdater
{
public:
    struct Style
    {
        juce::String label = "Bypass";
        juce::Colour fill = Palette::control;
        juce::Colour border = Palette::gold;
        juce::Colour text = Palette::text;
        juce::Colour offFill = Palette::background; /**< The off colours show while the section is bypassed. */
        juce::Colour offBorder = Palette::border;
        juce::Colour offText = Palette::secondaryText;
        float borderWidth = 2.0f;
    };

    DspBypassButtonControl();
    ~DspBypassButtonControl() override;

    static Style makeStyle (const Widget& widget);

    /** Drops the skin. */
    void setStyle (const Style& newStyle);
    void configure (const juce::Image& image, const Widget& widget);

    void bindToParameter (juce::AudioProcessorValueTreeState* state, const juce::String& parameterId);

    /** The callback runs after a click has written the property. */
    void bindToTree (juce::ValueTree* parametersTree, const juce::String& property, std::function<void()> callback);

    juce::String getBoundId() const { return boundId; }
    bool isBypassed() const noexcept { return bypassed; }

    void refreshFromSource();
    void toggle();

    /** Frame 1 while bypassed, if the skin has one. */
    int getFrameIndex() const noexcept override;

    /** Any thread: only posts a refresh. */
    void parameterChanged (const juce::String& parameterId, float newValue) override;

private:
    void handleAsyncUpdate() override { refreshFromSource(); }
    void unbind();
    void show (bool isNowBypassed);
    void updateFace();

    juce::AudioProcessorValueTreeState* parameters = nullptr;
    juce::ValueTree* tree = nullptr;
    juce::String boundId;
    std::function<void()> onToggled;
    Style style;
    bool bypassed = false;
};

} // namespace Orvane
