/*
 * Builds the About dialog from a widget's settings and fits its height to the text. The content
 * runs one way: makeContent() reads the widget, setContent() fills the labels and settles which
 * buttons show, and setTheme() colours and sizes the dialog. Setting the size leads to resized(),
 * which leaves the rectangles that paint() draws. A cheap estimate of the text's height sets the
 * size of the dialog, while the measured height only decides how far the body scrolls.
 */
#include "ui/dialogs/InfoPopupDialog.h"

#include "model/records/Numbers.h"
#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/PanelPainting.h"
#include "ui/dialogs/SafeLinks.h"
#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

constexpr auto bodyFontHeight = 14.0f;
constexpr auto companyHeight = 20;
constexpr auto tallestBody = 100'000;

} // namespace

InfoPopupDialog* InfoPopupDialog::show (juce::Component* parent, const Widget& widget, bool nonModal)
{
    auto dialog = std::make_unique<InfoPopupDialog> (makeContent (widget), DarkPopupButton::widgetColours (widget));
    return FramelessDialogWindow::open (std::move (dialog), parent, nonModal);
}

InfoPopupDialog::Content InfoPopupDialog::makeContent (const Widget& widget)
{
    // The address and the e-mail are trimmed because setContent() shows or hides their buttons by
    // whether anything is left: an e-mail of spaces alone hides the contact button.
    return { .title = textOr (widget.infoPopupTitle, "About"),
             .company = widget.infoCompany,
             .body = widget.infoBody,
             .websiteUrl = widget.infoWebsiteUrl.trim(),
             .websiteLabel = textOr (widget.infoWebsiteLabel, "Visit website"),
             .email = widget.infoEmail.trim(),
             .theme = widget.panelPopup };
}

// The button actions read content when they are clicked, so they follow a later setContent(). That
// call comes last here because it lays out the children added before it.
InfoPopupDialog::InfoPopupDialog (const Content& initialContent, DarkPopupButton::Colours buttonColours)
    : PopupDialog ({}),
      websiteButton ({}, buttonColours),
      contactButton ("Contact", buttonColours),
      dismissButton ("Close", buttonColours)
{
    addLabel (companyLabel, Fonts::plain (13.0f), juce::Justification::centredLeft);
    addBody();
    addButton (websiteButton, [this] { SafeLinks::open (content.websiteUrl); });
    addButton (contactButton, [this] { SafeLinks::open ("mailto:" + content.email); });
    addButton (dismissButton, [this] { closeDialog(); });
    setContent (initialContent);
}

void InfoPopupDialog::addBody()
{
    bodyLabel.setFont (Fonts::plain (bodyFontHeight));
    bodyLabel.setJustificationType (juce::Justification::topLeft);
    bodyLabel.setMinimumHorizontalScale (1.0f);

    // The false keeps the viewport from deleting the label, which is a member of this dialog.
    viewport.setViewedComponent (&bodyLabel, false);
    viewport.setScrollBarsShown (true, false);
    viewport.setScrollBarThickness (8);
    addAndMakeVisible (viewport);
    bodyLabel.setVisible (true);
}

void InfoPopupDialog::setContent (const Content& newContent)
{
    content = newContent;
    titleLabel.setText (content.title, juce::dontSendNotification);
    companyLabel.setText (content.company, juce::dontSendNotification);
    bodyLabel.setText (content.body, juce::dontSendNotification);
    websiteButton.setButtonText (content.websiteLabel);
    // Visibility has to be settled before setTheme() below, since the layout that it causes asks
    // whether the contact button is visible.
    websiteButton.setVisible (SafeLinks::makeAddress (content.websiteUrl).isNotEmpty());
    contactButton.setVisible (content.email.isNotEmpty());
    setTheme (newContent.theme);
}

void InfoPopupDialog::setTheme (const PanelPopupTheme& theme)
{
    content.theme = theme;
    applyTheme();

    const auto frameHeight = 148 + (content.company.isNotEmpty() ? companyHeight : 0);
    // The card's share is held between 88 and 168. An empty body gets 88 and one of 600 characters
    // gets 168, so with a company line the dialog is 148 + 20 + 88 = 256 or 148 + 20 + 168 = 336
    // high.
    setSize (limitWidth (theme.width, 280), frameHeight + juce::jlimit (88, 168, estimateBodyHeight() + 24));
    // setSize() calls resized() only when the size changes. A new text can lead to the same size
    // and still need another label height or button row.
    resized();
    repaint();
}

void InfoPopupDialog::applyTheme()
{
    const auto& theme = content.theme;
    closeButton.setStyle (TitleCloseButton::styleFor (theme));
    titleLabel.setColour (juce::Label::textColourId, theme.titleText);
    companyLabel.setColour (juce::Label::textColourId, theme.titleText.withAlpha (0.85f));
    bodyLabel.setColour (juce::Label::textColourId, theme.accent.withAlpha (0.92f));

    auto& scrollBar = viewport.getVerticalScrollBar();
    scrollBar.setColour (juce::ScrollBar::backgroundColourId, juce::Colours::transparentBlack);
    scrollBar.setColour (juce::ScrollBar::thumbColourId, theme.border.withAlpha (0.55f));
}

int InfoPopupDialog::estimateBodyHeight() const
{
    constexpr auto charactersPerLine = 52;
    constexpr auto lineHeight = bodyFontHeight * 1.45f;

    const auto lines = content.body.length() / charactersPerLine + 1;
    return limitToInt (0, tallestBody, lineHeight * static_cast<float> (lines));
}

/** More than the estimate for a text of many short lines, and in a narrow dialog. */
int InfoPopupDialog::measureBodyHeight (int width) const
{
    // The label insets its text by its border, so the text is wrapped here at the width that is
    // left inside it.
    const auto textWidth = width - bodyLabel.getBorderSize().getLeftAndRight();

    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (bodyLabel.getFont(), content.body, 0.0f, 0.0f, static_cast<float> (textWidth),
                             juce::Justification::left);
    return limitToInt (0, tallestBody, glyphs.getBoundingBox (0, -1, true).getHeight() + bodyFontHeight);
}

void InfoPopupDialog::paint (juce::Graphics& g)
{
    PanelPainting::paintPanel (g, getLocalBounds(), titleRow.height, content.theme);
    PanelPainting::paintCard (g, card, content.theme);
    PanelPainting::paintFooterLine (g, buttonRow, content.theme.border);
}

void InfoPopupDialog::resized()
{
    // The strips are cut off in order, and the card gets what remains. Without a company its strip
    // is 0 high, matching the height that setTheme() leaves out.
    auto area = layOutTitleRow().withTrimmedTop (24);
    companyLabel.setBounds (area.removeFromTop (content.company.isNotEmpty() ? companyHeight : 0));
    area.removeFromTop (14);
    buttonRow = area.removeFromBottom (56);
    card = area.withTrimmedBottom (8);

    // The 28 covers the viewport's inset of 2 on either side and the scroll bar's 8, and leaves 16
    // free: a card 300 wide gives a body of 272 in a viewport of 296.
    const auto bodyWidth = std::max (card.getWidth() - 28, 120);
    viewport.setBounds (card.reduced (2));
    // The tallest of the three wins, because a label that is too low cuts its text short instead
    // of letting the viewport scroll to it.
    bodyLabel.setSize (bodyWidth, std::max ({ estimateBodyHeight(), measureBodyHeight (bodyWidth), 64 }));
    layOutButtons();
}

void InfoPopupDialog::layOutButtons()
{
    constexpr auto gap = 10;

    auto row = buttonRow.reduced (24, 12);
    dismissButton.setBounds (row.removeFromRight (88));

    if (contactButton.isVisible())
    {
        row.removeFromRight (gap);
        contactButton.setBounds (row.removeFromRight (104));
    }

    // The website button takes whatever is left. In a footer 400 wide that is 140 beside the
    // contact button, and 254 without it.
    row.removeFromRight (gap);
    websiteButton.setBounds (row);
}

} // namespace Orvane
