#pragma once

#include "model/layout/Widget.h"
#include "model/records/ProgramEntry.h"
#include "ui/dialogs/PopupDialog.h"

namespace Orvane
{

class ProjectStore;

/** The browser of the whole program list: a gallery of banks above the presets of the chosen one. */
class AllPresetsPopupDialog final : public PopupDialog, public juce::ListBoxModel
{
public:
    struct BankItem
    {
        int programIndex = 0;
        juce::String name;
    };

    struct Bank
    {
        juce::String key; // the path of the bank's folder; empty for the factory bank
        juce::String name;
        juce::Image cover;
        juce::Array<BankItem> items;

        /** -1 when the bank does not hold the program. */
        int findRow (int programIndex) const;
    };

    struct ListData
    {
        juce::Array<Bank> banks;
        juce::Array<ProgramEntry> programs;
    };

    struct Appearance
    {
        juce::String title, emptyText;
        PresetsPopupTheme theme;
    };

    class PackGalleryBar;

    /** Opens the dialog in a window that owns it, and that is deleted with the parent at the latest.
        The choice is reported after the dialog has closed, unless the parent has been deleted by then.
    */
    static AllPresetsPopupDialog* show (juce::Component* parent, const Widget& widget, const ListData& data,
                                        int currentProgramIndex, std::function<void (int)> onProgramChosen,
                                        bool nonModal);

    static Appearance makeAppearance (const Widget& widget);

    /** The factory bank, then one bank for each other folder, whose manifest and cover are read here. */
    static ListData buildListData (const juce::Array<ProgramEntry>& programs);
    static ListData buildListDataFromNames (const juce::StringArray& names);

    /** The project's active presets and those of its installed packs. */
    static ListData buildListDataFromProject (const ProjectStore& store, const juce::String& fallbackName);

    static int countItems (const juce::Array<Bank>& banks);
    static bool hasFolderBanks (const juce::Array<Bank>& banks);

    /** 0 when no bank holds the program. */
    static int findBankOfProgram (const juce::Array<Bank>& banks, int programIndex);

    AllPresetsPopupDialog (const Appearance& appearance, ListData listData, int programIndex,
                           std::function<void (int)> onChosen);
    ~AllPresetsPopupDialog() override;

    void setAppearance (const Appearance& appearance);
    void setTheme (const PresetsPopupTheme& newTheme);

    void selectBank (int bankIndex);
    const Bank& getCurrentBank() const;

    /** The program's row in the current bank, or -1. */
    int findRowOfProgram (int programIndex) const;

    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumRows() override;
    juce::String getNameForRow (int row) override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;

private:
    void addChildren();
    void applyColours();
    int computeHeight() const;
    void updateSize();

    const ListData data;
    const std::function<void (int)> onProgramChosen;
    PresetsPopupTheme theme;
    int currentProgramIndex = 0;
    int selectedBank = 0;

    juce::Label bankLabel, emptyLabel;
    const std::unique_ptr<PackGalleryBar> gallery;
    juce::ListBox list { {}, this };
    juce::Rectangle<int> listCard;
};

} // namespace Orvane
