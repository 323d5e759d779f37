#pragma once

#include "ui/dialogs/Dependant.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/look/OrvaneLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** The borderless, always-on-top window of a popup dialog. It owns the dialog, and lives until it is closed or
    the parent it was opened for is deleted.
*/
class FramelessDialogWindow final : public juce::DialogWindow, public Dependant
{
public:
    enum class Placement
    {
        centredOnParent,
        besideParent
    };

    /** Shows a dialog at the size it has, and returns it. The parent may be null. */
    template <typename Dialog>
    static Dialog* open (std::unique_ptr<Dialog> dialog, juce::Component* parent, bool nonModal,
                         Placement placement = Placement::centredOnParent)
    {
        auto* shown = dialog.get();
        (new FramelessDialogWindow (std::move (dialog), parent, ! nonModal))->showAt (placement);
        return shown;
    }

    /** A place to the right of the parent, or to its left where there is no room, inside the work area. */
    static juce::Rectangle<int> placeBeside (juce::Rectangle<int> window, juce::Rectangle<int> parent,
                                             juce::Rectangle<int> workArea);

    ~FramelessDialogWindow() override;

    void centreOnParent();

    /** Deletes the window: a non-modal one at once, a modal one on the next turn of the message loop. What it
        blocked comes to the front again.
    */
    void closeButtonPressed() override;

private:
    FramelessDialogWindow (std::unique_ptr<juce::Component> dialog, juce::Component* parent, bool shouldBeModal);

    void showAt (Placement placement);
    void moveBeside (const juce::Component& parent);
    bool escapeKeyPressed() override;

    const bool isModal;
    OrvaneLookAndFeel look;
    ModalWindows::Watch watch;
};

} // namespace Orvane
