#pragma once

#include "ui/dialogs/DarkPopupButton.h"
#include "ui/dialogs/PopupDialog.h"

namespace Orvane
{

/** The About dialog: a text about the instrument, and links to its maker. */
class InfoPopupDialog final : public PopupDialog
{
public:
    struct Content
    {
        juce::String title, company, body, websiteUrl, websiteLabel, email;
        PanelPopupTheme theme;
    };

    /** Opens the dialog in a window that owns it, and that is deleted with the parent at the latest. */
    static InfoPopupDialog* show (juce::Component* parent, const Widget& widget, bool nonModal);

    static Content makeContent (const Widget& widget);

    InfoPopupDialog (const Content& initialContent, DarkPopupButton::Colours buttonColours);

    void setContent (const Content& newContent);
    void setTheme (const PanelPopupTheme& theme);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addBody();
    void applyTheme();
    int estimateBodyHeight() const;
    int measureBodyHeight (int width) const;
    void layOutButtons();

    Content content;
    juce::Label companyLabel, bodyLabel;
    juce::Viewport viewport;
    DarkPopupButton websiteButton, contactButton, dismissButton;
    juce::Rectangle<int> card, buttonRow;
};

} // namespace Orvane
