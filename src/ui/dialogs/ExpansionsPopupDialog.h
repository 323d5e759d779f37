#pragma once

#include "ui/dialogs/DarkPopupButton.h"
#include "ui/dialogs/PopupDialog.h"

#include <vector>

namespace Orvane
{

/** Lists the instrument's expansion packs, and installs and removes them. */
class ExpansionsPopupDialog final : public PopupDialog, public juce::ListBoxModel, private juce::Timer
{
public:
    /** The card that is shown in place of the list. */
    enum class OverlayState
    {
        None,
        Mismatch,
        Installed
    };

    /** Opens the dialog in a window that owns it, and that is deleted with the parent at the latest. */
    static ExpansionsPopupDialog* show (juce::Component* parent, const Widget& widget,
                                        const juce::String& instrumentName, std::function<void()> onPacksChanged,
                                        bool nonModal);

    /** The format with "{count}" filled in; "1 preset" or "12 presets" for an empty format. */
    static juce::String formatPresetCount (const juce::String& format, int count);

    ExpansionsPopupDialog (const juce::String& instrument, std::function<void()> onChanged);

    void applyWidget (const Widget& widget);
    void applyTheme (const PanelPopupTheme& newTheme);

    /** Reads the installed packs again. The dialog keeps its size. */
    void refresh();

    void openPackPicker();
    void installFromFile (const juce::File& file);
    void removeSelectedPack();

    OverlayState getOverlayState() const noexcept { return overlayState; }

    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumRows() override;
    juce::String getNameForRow (int row) override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;

private:
    struct InstalledPack
    {
        juce::File folder;
        juce::String name;
        int numPresets = 0;
        juce::Image cover;
    };

    /** Paints the overlay's card and holds its buttons. */
    struct OverlayLayer final : public juce::Component
    {
        explicit OverlayLayer (const ExpansionsPopupDialog& dialogToPaint) : dialog (dialogToPaint) {}
        void paint (juce::Graphics& g) override { dialog.paintOverlay (g); }

        const ExpansionsPopupDialog& dialog;
    };

    const InstalledPack* findPack (int row) const;
    void applyThemeColours();
    int getPreferredHeight() const;
    void updateSize();
    void updateVisibility();
    void layOutButtons();

    void handleInstall (const juce::File& file, bool ignorePluginMismatch);
    void installPendingFile();
    void packsChanged();

    void addOverlayLayer();
    void showMismatchOverlay (const juce::File& file, const juce::String& message);
    void showInstalledOverlay (const juce::String& name);
    void hideOverlay();
    void showOverlay (OverlayState state);
    void resizeForOverlay (OverlayState state);
    void restoreSize();
    void centreWindow();
    void layoutOverlay();
    void layoutOverlayLayer();
    float getOverlayProgress() const;
    void paintOverlay (juce::Graphics&) const;
    void timerCallback() override;

    const juce::String instrumentName;
    const std::function<void()> onPacksChanged;
    juce::String pickerTitle, countFormat;
    PanelPopupTheme theme;
    std::vector<InstalledPack> packs;

    juce::Label emptyLabel;
    juce::ListBox list { {}, this };
    DarkPopupButton installButton { "Install Pack...", DarkPopupButton::primaryButtonColours() };
    DarkPopupButton removeButton { "Remove", DarkPopupButton::secondaryButtonColours() };
    juce::Rectangle<int> listCard, footer;

    OverlayLayer overlayLayer { *this };
    DarkPopupButton installAnywayButton { "Install Anyway", DarkPopupButton::primaryButtonColours() };
    DarkPopupButton cancelButton { "Cancel", DarkPopupButton::secondaryButtonColours() };
    juce::Rectangle<int> overlayCard;
    OverlayState overlayState = OverlayState::None;
    double overlayStartMs = 0.0;
    juce::File pendingFile;
    juce::String mismatchMessage, installedName;
};

} // namespace Orvane
