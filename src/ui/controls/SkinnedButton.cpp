#include "ui/controls/SkinnedButton.h"

#include "ui/look/Fonts.h"
#include "ui/look/LineWidth.h"

namespace Orvane
{

int SkinnedButton::getFrameIndex() const noexcept
{
    return isHovered() || isPressed() ? skin.getLastFrame() : 0;
}

void SkinnedButton::paint (juce::Graphics& g)
{
    if (! skin.drawFrame (g, getLocalBounds(), getFrameIndex()))
        paintWithoutImage (g);
}

SkinnedButton::Face SkinnedButton::makeFace (const Widget& widget, const juce::String& labelIfEmpty)
{
    return { .label = widget.label.isEmpty() ? labelIfEmpty : widget.label,
             .fill = widget.colour,
             .border = widget.comboBorderColour,
             .text = widget.comboTextColour,
             .borderWidth = widget.comboBorderWidth };
}

void SkinnedButton::setFace (const Face& newFace)
{
    face = newFace;
    setName (face.label);
    repaint();
}

void SkinnedButton::setSkin (Filmstrip newSkin)
{
    skin = std::move (newSkin);
    repaint();
}

void SkinnedButton::paintWithoutImage (juce::Graphics& g) const
{
    constexpr float cornerSize = 4.0f;
    const auto bounds = getLocalBounds().toFloat();
    const auto body = bounds.reduced (bodyInset);

    if (! face.fill.isTransparent())
    {
        g.setColour (juce::Colours::black.withAlpha (0.35f));
        g.fillRoundedRectangle (bounds.reduced (0.5f).translated (0.0f, 1.5f), cornerSize);
        g.setColour (face.fill.brighter (isPressed() ? 0.12f : isHovered() ? 0.06f : 0.0f));
        g.fillRoundedRectangle (body, cornerSize);
    }

    if (face.borderWidth > 0.0f)
    {
        g.setColour (isHovered() ? face.border.brighter (0.15f) : face.border);
        g.drawRoundedRectangle (body, cornerSize, limitLineWidth (face.borderWidth));
    }

    g.setColour (face.text);
    g.setFont (Fonts::bold (13.0f));
    g.drawFittedText (face.label, getLocalBounds(), juce::Justification::centred, 1);
}

} // namespace Orvane
