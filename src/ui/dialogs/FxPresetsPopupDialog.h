#pragma once

#include "model/records/ProgramEntry.h"
#include "ui/dialogs/DarkPopupButton.h"
#include "ui/dialogs/PopupDialog.h"

namespace Orvane
{

/** The program list with buttons that create, overwrite and delete presets. */
class FxPresetsPopupDialog final : public PopupDialog, public juce::ListBoxModel
{
public:
    struct Appearance
    {
        juce::String title, emptyText;
        PanelPopupTheme theme;
    };

    /** Any of them may be empty. After an action that returned true, the dialog asks for a new snapshot; a save that
        returned false is told of.
    */
    struct Callbacks
    {
        std::function<FxPresetsListSnapshot()> getSnapshot;
        std::function<void (int programIndex)> onSelect;
        std::function<bool (const juce::String& name)> onNewPreset;
        std::function<bool (int programIndex)> onSavePreset;
        std::function<bool (int programIndex)> onDeletePreset;
        /** Why the last save failed, where that is known. */
        std::function<juce::String()> getSaveFailure;
    };

    /** Opens the dialog in a window that owns it, and that is deleted with the parent at the latest. */
    static FxPresetsPopupDialog* show (juce::Component* parent, const Widget& widget, FxPresetsListSnapshot snapshot,
                                       Callbacks callbacks, bool nonModal);

    static Appearance makeAppearance (const Widget& widget);

    FxPresetsPopupDialog (const Appearance& appearance, FxPresetsListSnapshot firstSnapshot,
                          DarkPopupButton::Colours buttonColours, Callbacks ownerCallbacks);

    void setAppearance (const Appearance& appearance);
    void applyTheme (const PanelPopupTheme& newTheme);

    void setSnapshot (FxPresetsListSnapshot newSnapshot);
    void refresh();

    /** -1 for a row that holds no program. */
    int getProgramIndexForRow (int row) const;

    void promptNewPreset();
    void confirmSavePreset();
    void confirmDeletePreset();

    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumRows() override;
    juce::String getNameForRow (int row) override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;

private:
    void applyFonts();
    int computeHeight() const;
    void updateSize();
    void layOutButtons();
    void enableButtonsFor (int row);
    void chooseRow (int row);
    void refreshIf (bool succeeded);
    void refreshOrTellOf (bool saved);

    const Callbacks callbacks;
    FxPresetsListSnapshot snapshot;
    PanelPopupTheme theme;

    juce::Label emptyLabel;
    juce::ListBox list { {}, this };
    DarkPopupButton newButton, saveButton, deleteButton;
    juce::Rectangle<int> listCard, footer;
};

} // namespace Orvane
