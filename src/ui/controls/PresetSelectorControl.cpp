#include "ui/controls/PresetSelectorControl.h"

#include "ui/look/LineWidth.h"

namespace Orvane
{

PresetSelectorControl::PresetSelectorControl()
{
    combo.setLookAndFeel (&comboLookAndFeel);

    addAndMakeVisible (previousButton);
    addAndMakeVisible (nextButton);
    addAndMakeVisible (combo);

    previousButton.onClick = [this] { step (-1); };
    nextButton.onClick = [this] { step (1); };
    combo.onChange = [this] { reportSelection(); };
}

PresetSelectorControl::~PresetSelectorControl()
{
    combo.setLookAndFeel (nullptr);
}

PresetSelectorControl::Style PresetSelectorControl::makeStyle (const Widget& widget)
{
    return { .background = widget.colour,
             .border = widget.comboBorderColour,
             .text = widget.comboTextColour,
             .borderWidth = widget.comboBorderWidth,
             .centredText = widget.comboCentredText,
             .showNavButtons = widget.comboNavButtons,
             .showDropdownArrow = widget.comboShowDropdownArrow,
             .navArrowColour = widget.comboNavArrowColour };
}

void PresetSelectorControl::setStyle (const Style& newStyle)
{
    style = newStyle;
    updateNavButtons();

    comboLookAndFeel.borderWidth = style.borderWidth;
    comboLookAndFeel.centredText = style.centredText;
    comboLookAndFeel.showDropdownArrow = style.showDropdownArrow;

    WidgetComboLookAndFeel::applyColours (combo, style.background, style.border, style.text);
    combo.setColour (juce::ComboBox::focusedOutlineColourId, style.border.brighter (0.1f));
    combo.resized();

    resized();
    repaint();
}

void PresetSelectorControl::updateNavButtons()
{
    previousButton.setVisible (style.showNavButtons);
    nextButton.setVisible (style.showNavButtons);
}

void PresetSelectorControl::setPresetNames (const juce::StringArray& newNames)
{
    names = newNames;
    fillWithNames (combo, names);
}

void PresetSelectorControl::fillWithNames (juce::ComboBox& box, const juce::StringArray& presetNames)
{
    box.clear (juce::dontSendNotification);
    box.addItemList (presetNames.isEmpty() ? juce::StringArray ("No presets") : presetNames, 1);
    box.setEnabled (! presetNames.isEmpty());
}

void PresetSelectorControl::setSelectedPresetIndex (int index, juce::NotificationType notification)
{
    combo.setSelectedId (juce::jmax (0, juce::jmin (index, names.size() - 1)) + 1, notification);
}

void PresetSelectorControl::step (int delta)
{
    auto index = juce::jmax (0, combo.getSelectedItemIndex());

    for (auto attempt = 0; attempt < names.size(); ++attempt)
    {
        index = juce::negativeAwareModulo (index + delta, names.size());
        combo.setSelectedItemIndex (index, juce::sendNotificationSync);

        if (combo.getSelectedItemIndex() == index)
            return;
    }
}

void PresetSelectorControl::reportSelection()
{
    if (const auto index = combo.getSelectedId() - 1;
        juce::isPositiveAndBelow (index, names.size()) && onPresetSelected)
        onPresetSelected (index);
}

void PresetSelectorControl::resized()
{
    auto area = getLocalBounds();

    if (style.showNavButtons)
    {
        constexpr int gap = 2;
        const auto buttonWidth = juce::jlimit (14, 28, getHeight() - 2);

        previousButton.setBounds (area.removeFromLeft (buttonWidth));
        area.removeFromLeft (gap);
        nextButton.setBounds (area.removeFromRight (buttonWidth));
        area.removeFromRight (gap);
    }

    combo.setBounds (area.reduced (0, 1));
}

void PresetSelectorControl::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 5.0f;
    const auto bounds = getLocalBounds().toFloat();

    if (! style.background.isTransparent())
    {
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.fillRoundedRectangle (bounds.translated (0.0f, 2.0f), cornerSize);
    }

    if (! style.border.isTransparent() && style.borderWidth > 0.0f)
    {
        g.setColour (style.border.withAlpha (0.35f));
        g.drawRoundedRectangle (bounds.expanded (0.5f), cornerSize, limitLineWidth (style.borderWidth));
    }
}

void PresetSelectorControl::NavButton::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 3.0f;
    const auto body = getLocalBounds().toFloat().reduced (1.0f);
    const auto fill = style.background.darker (0.08f);

    g.setColour (isPressed() ? fill.brighter (0.18f) : fill);
    g.fillRoundedRectangle (body, cornerSize);

    if (style.borderWidth > 0.0f)
    {
        g.setColour (isHovered() ? style.border.brighter (0.2f) : style.border);
        g.drawRoundedRectangle (body, cornerSize, limitLineWidth (style.borderWidth));
    }

    const auto size = 0.24f * juce::jmin (body.getWidth(), body.getHeight());

    juce::Path arrow;
    arrow.addTriangle (-0.35f, -1.0f, -0.35f, 1.0f, 0.55f, 0.0f);
    g.setColour (style.navArrowColour);
    g.fillPath (arrow, juce::AffineTransform::scale (isPrevious ? -size : size, size).translated (body.getCentre()));
}

} // namespace Orvane
