#pragma once

#include "ui/dialogs/DarkPopupButton.h"
#include "ui/dialogs/PopupDialog.h"

namespace Orvane
{

/** A file browser that shows only expansion packs and the folders that hold them. */
class ExpansionPackPickerDialog final : public PopupDialog, public juce::ListBoxModel
{
public:
    using PackCallback = std::function<void (const juce::File&)>;

    static constexpr auto defaultTitle = "Install Expansion Pack";

    /** Opens the picker in a modal window that owns it, and that is deleted with the parent at the latest.
        A chosen pack is reported just after the picker has closed; cancelling reports nothing.
    */
    static ExpansionPackPickerDialog* show (juce::Component* parent, PackCallback onPackChosen,
                                            const juce::String& title);

    /** The folder that a picker showed last: at first the desktop, and the documents folder once it is gone. */
    static juce::File& getLastFolder();

    /** Makes a folder, or the folder of a file, the one that the next picker opens on. */
    static void rememberFolder (const juce::File& fileOrFolder);

    static bool isPackFile (const juce::File& file);
    static bool folderContainsPacks (const juce::File& folder);
    static juce::String getPackWildcard();
    static juce::String formatFileSize (juce::int64 bytes);

    ExpansionPackPickerDialog (PackCallback onChosen, const juce::String& title);

    void navigateTo (const juce::File& folder);
    void goToParent();
    void browseForFolder();
    void browseForPackFile();

    /** Opens a folder's row, or selects a pack's. */
    void activateRow (int row);
    void installSelected();

    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumRows() override;
    juce::String getNameForRow (int row) override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;
    void selectedRowsChanged (int row) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;

private:
    struct Entry
    {
        enum class Kind
        {
            parentFolder,
            folder,
            pack
        };

        void paintSelection (juce::Graphics&, juce::Rectangle<float> area) const;
        void paintIcon (juce::Graphics&, juce::Rectangle<float> area) const;

        Kind kind = Kind::folder;
        juce::File file;
        juce::String detail;
        juce::Image cover;
    };

    struct NavButton final : public juce::Button
    {
        NavButton() : Button ({}) {}
        void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    };

    struct BrowseButton final : public juce::Button
    {
        BrowseButton() : Button ("Browse") {}
        void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    };

    /** Its text is the path. */
    struct PathBarButton final : public juce::Button
    {
        PathBarButton() : Button ({}) {}
        void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    };

    static juce::Array<Entry> listEntries (const juce::File& folder);

    void addLabels (const juce::String& title);
    void addControls();
    void refreshListing();
    bool isPackRow (int row) const;
    void showSelection();
    void deliver (const juce::File& pack);
    void launchChooser (const juce::String& title, const juce::String& pattern, int selectionFlag,
                        std::function<void (const juce::File&)> onResult);
    void layOutPathCard();
    void layOutFooter();

    PackCallback onPackChosen; // emptied by its one call
    juce::File currentFolder;
    juce::Array<Entry> entries;
    bool firstClickOpenedFolder = false; // the rest of such a double click lands on rows the user has not seen

    juce::Label captionLabel, fileLabel;
    juce::ListBox list { {}, this };
    NavButton parentButton;
    BrowseButton browseButton;
    PathBarButton pathBar;
    DarkPopupButton openPackButton { "Open .orvanepack", DarkPopupButton::secondaryButtonColours() };
    DarkPopupButton cancelButton { "Cancel", DarkPopupButton::secondaryButtonColours() };
    DarkPopupButton installButton { "Install", DarkPopupButton::primaryButtonColours() };
    juce::Rectangle<int> pathCard, listCard, footer;

    std::unique_ptr<juce::FileChooser> chooser;
};

} // namespace Orvane
