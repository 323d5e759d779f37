/*
 * Builds a layout widget by widget and notes which images it will need. The add functions turn an
 * area into a widget and append it to the layout, while panels are collected in a list and skins
 * in a map. drawImages() paints from those two, so it has to be called after the last panel and
 * control, or its images fall short of the layout.
 */
#include "Face.h"

#include "model/records/EqBandModel.h"

namespace Orvane::Demo
{
namespace
{

constexpr auto backgroundName = "Background";
constexpr int captionHeight = 16;

/** A reference is looked for in the user's own skin folders first, so ours are named unlike any of theirs. */
juce::String getImageName (const juce::String& name)
{
    return "OrvaneDemo" + name;
}

/** A dialog has no shadow, so its title bar and its border set it off from the panels that it covers. */
void applyColours (PopupTheme& theme)
{
    theme.bg = Colour::panel;
    theme.border = Colour::caption.darker (0.4f);
    theme.borderW = 1.5f;
    theme.titleBar = Colour::edge.brighter (0.12f);
    theme.titleText = Colour::text;
    theme.listCard = Colour::well;
    theme.highlight = Colour::well.interpolatedWith (Colour::amber, 0.3f); // the preset list ignores an alpha
    theme.accent = Colour::text;
}

} // namespace

Face::Face (int width, int height)
{
    layout.width = width;
    layout.height = height;
    layout.background = Colour::chassis;
    // The layout names images with ".png" and drawImages() without, so both have to build the name
    // with getImageName().
    layout.backgroundImage = getImageName (backgroundName) + ".png";
}

Widget& Face::add (WidgetType type, Area area, const juce::String& label)
{
    Widget widget;
    widget.type = type;
    widget.label = label;
    widget.x = area.toFloat().getX();
    widget.y = area.toFloat().getY();
    widget.width = area.toFloat().getWidth();
    widget.height = area.toFloat().getHeight();

    widget.colour = Colour::control;
    widget.comboBorderColour = Colour::edge.brighter (0.08f);
    widget.comboBorderWidth = 1.0f;
    widget.comboTextColour = Colour::text;
    widget.comboNavArrowColour = Colour::amber;
    applyColours (widget.presetsPopup);
    applyColours (widget.panelPopup);
    widget.presetsPopup.presetText = widget.panelPopup.itemText = Colour::caption.brighter (0.3f);
    EqBandModel::makeDefaultBands (widget.visualEqBands, widget.visualEqBandCount);

    layout.addWidget (widget);
    return layout.widgets.getReference (layout.widgets.size() - 1);
}

Widget& Face::addSkinned (WidgetType type, const Skin& skin, Area area, const juce::Identifier& parameterId)
{
    // Controls that share a skin share one entry, so its filmstrip is drawn once. The pointer is
    // used again in drawImages(), so the skin has to outlive the face.
    skins[getImageName (skin.name)] = &skin;

    // The skin sets the size and the area just the centre: a smaller cell is overrun, not scaled
    // to fit.
    auto& widget = add (type, area.withSizeKeepingCentre (skin.width, skin.height));
    widget.paramId = parameterId.toString();
    widget.imagePath = getImageName (skin.name) + ".png";
    widget.filmstripFrames = skin.numFrames;
    widget.filmstripVertical = true;
    return widget;
}

Widget& Face::addLabel (Area area, const juce::String& text)
{
    auto& label = add (WidgetType::Label, area, text);
    label.labelFontSize = 12.0f;
    label.comboTextColour = Colour::caption;
    return label;
}

Face::Area Face::addPanel (Area area, const juce::String& title, const juce::Identifier& bypassId)
{
    // The panel is noted at its full size, before the title bar is cut from the local copy.
    panels.push_back (area);
    auto titleBar = area.removeFromTop (panelTitleHeight).reduced (5, 0);

    // The button is cut off first, so that the title ends where it begins. Without a valid id the
    // title has the whole bar.
    if (bypassId.isValid())
        addSkinned (WidgetType::BypassButton, Skins::power, titleBar.removeFromRight (Skins::power.width), bypassId);

    auto& label = addLabel (titleBar, title.toUpperCase());
    label.comboTextColour = Colour::text;
    label.comboCentredText = false;

    // A panel 110 high has 110 - 28 - 2 * 8 = 66 left for its controls.
    return area.reduced (6, 8);
}

Widget& Face::addControl (WidgetType type, const Skin& skin, Area cell, const juce::String& caption,
                          const juce::Identifier& parameterId)
{
    // A label keeps a margin of its own, which a narrow cell cannot spare.
    addLabel (cell.removeFromBottom (captionHeight).expanded (8, 0), caption);
    // By now the caption is gone from the cell: of 66, the skin is centred in the upper 50.
    return addSkinned (type, skin, cell, parameterId);
}

void Face::addCombo (Area cell, const juce::String& caption, const juce::Identifier& parameterId)
{
    if (caption.isNotEmpty())
        addLabel (cell.removeFromBottom (captionHeight), caption);

    auto& combo = add (WidgetType::ComboBox, cell.withSizeKeepingCentre (cell.getWidth() - 4, 26));
    combo.paramId = parameterId.toString();
    combo.colour = Colour::well;
}

std::map<juce::String, juce::Image> Face::drawImages() const
{
    std::map<juce::String, juce::Image> images;
    images[getImageName (backgroundName)] = drawBackground ({ layout.width, layout.height }, panels);

    for (const auto& [name, skin] : skins)
        images[name] = skin->draw();

    return images;
}

} // namespace Orvane::Demo
