#pragma once

#include "model/layout/Widget.h"
#include "ui/controls/Filmstrip.h"
#include "ui/controls/PushControl.h"
#include "ui/look/Palette.h"

namespace Orvane
{

/** A push button of a layout: a frame of its skin, or without one a rounded button with a label. */
class SkinnedButton : public PushControl
{
public:
    /** The look of the drawn button. */
    struct Face
    {
        juce::String label;
        juce::Colour fill = Palette::control;
        juce::Colour border = Palette::gold;
        juce::Colour text = Palette::text;
        float borderWidth = 2.0f;
    };

    bool hasFilmstrip() const noexcept { return skin.isValid(); }

    /** The last frame under the mouse, else the first. */
    virtual int getFrameIndex() const noexcept;

    void paint (juce::Graphics&) override;

protected:
    /** The inset is the distance in pixels from the bounds to the drawn body. */
    explicit SkinnedButton (float inset = 0.5f) : bodyInset (inset) {}

    static Face makeFace (const Widget& widget, const juce::String& labelIfEmpty);
    void setFace (const Face& newFace);
    void setSkin (Filmstrip newSkin);
    const Filmstrip& getSkin() const noexcept { return skin; }

private:
    void paintWithoutImage (juce::Graphics&) const;

    const float bodyInset;
    Filmstrip skin;
    Face face;
};

} // namespace Orvane
