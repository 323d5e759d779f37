#pragma once

#include "Artwork.h"
#include "model/layout/UiLayout.h"

#include <map>

namespace Orvane::Demo
{

/** A layout in the making. Controls are put into areas, and the images that they need are drawn along the way. */
class Face
{
public:
    using Area = juce::Rectangle<int>;

    Face (int width, int height);

    /** Adds a titled panel, with a power button if it has a bypass parameter. Returns the room inside. */
    Area addPanel (Area area, const juce::String& title, const juce::Identifier& bypassId = {});

    /** Adds a skinned control, centred over its caption. */
    Widget& addControl (WidgetType type, const Skin& skin, Area cell, const juce::String& caption,
                        const juce::Identifier& parameterId = {});

    void addCombo (Area cell, const juce::String& caption, const juce::Identifier& parameterId);
    Widget& addLabel (Area area, const juce::String& text);

    /** Adds a widget in the instrument's colours. The reference holds until the next is added. */
    Widget& add (WidgetType type, Area area, const juce::String& label = {});

    const UiLayout& getLayout() const noexcept { return layout; }

    /** Every image that the layout refers to, by its name. */
    std::map<juce::String, juce::Image> drawImages() const;

private:
    Widget& addSkinned (WidgetType type, const Skin& skin, Area area, const juce::Identifier& parameterId);

    UiLayout layout;
    std::vector<Area> panels;
    std::map<juce::String, const Skin*> skins;
};

/** The demo instrument's face. */
std::unique_ptr<Face> designFace();

} // namespace Orvane::Demo
