/*
 * Checks the about dialog from two sides: how its size and buttons follow the texts in the widget,
 * and how its links become addresses that are passed to the system. SafeLinks::makeAddress turns a
 * text into a web or mail address, or into an empty string when it accepts neither. The launcher
 * test replaces the system's opener by a script that writes down its arguments, and so sees what
 * really leaves the dialog.
 */
#include "ui/dialogs/InfoPopupDialog.h"

#include "support/Sandbox.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/SafeLinks.h"

#include <cstdlib>

namespace Orvane::Testing
{

using AboutDialog = DialogFixture;

TEST_F (AboutDialog, OffersOnlyCloseWithoutUsableLinks)
{
    widget.infoEmail = "  ";

    // Spaces alone and a file address both count as no link, so Close is the only button left.
    for (const auto* website : { "  ", "file:///etc/passwd" })
    {
        widget.infoWebsiteUrl = website;
        auto& dialog = *InfoPopupDialog::show (parent.get(), widget, false);

        EXPECT_NE (find<juce::Label> (dialog, "About"), nullptr);
        EXPECT_EQ (findAll<DarkPopupButton> (dialog).size(), 1u);
        clickButton (dialog, "Close");
        EXPECT_EQ (countOpenedWindows(), 0);
    }
}

TEST_F (AboutDialog, GrowsWithItsTextUpToALimit)
{
    // The body may reach 155 characters at the least height. One more adds 17 pixels, from 236 to
    // 253, and a company adds 20, giving 273. Long texts stop at 316.
    const std::tuple<int, const char*, int> cases[] {
        { 0, "", 236 }, { 155, "", 236 }, { 156, "", 253 }, { 156, "Maker", 273 }, { 5000, "", 316 }
    };

    for (const auto& [bodyLength, company, height] : cases)
    {
        widget.infoBody = juce::String::repeatedString ("x", bodyLength);
        widget.infoCompany = company;
        EXPECT_EQ (InfoPopupDialog::show (parent.get(), widget, true)->getHeight(), height) << bodyLength;
    }
}

TEST_F (AboutDialog, ScrollsToTheLastOfManyShortLines)
{
    widget.infoBody = juce::String::repeatedString ("Name\n", 30) + "Last";
    auto& dialog = *InfoPopupDialog::show (parent.get(), widget, true);

    // Thirty "Name" lines and the last one make 31, each needing at least 14 pixels. A height
    // estimated from the character count alone would cut off these short lines.
    EXPECT_GE (get<juce::Label> (dialog, widget.infoBody).getHeight(), 31 * 14);
}

#if JUCE_LINUX
TEST_F (AboutDialog, HandsItsLinksToTheLauncherWithoutRunningThem)
{
    const auto log = scratch ("opened");
    // The script appends, so both addresses end up in one log in the order of the clicks.
    writeTextFile (scratch ("bin/xdg-open"), "#!/bin/sh\necho \"$@\" >> '" + log.getFullPathName() + "'\n")
        .setExecutePermission (true);
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    // PATH now holds only the script's folder, so a search for xdg-open finds this one and no real
    // browser starts.
    setenv ("PATH", scratch ("bin").getFullPathName().toRawUTF8(), 1);

    widget.infoWebsiteUrl = "example.com/$(echo a)?b=`echo c`&d=\";echo e\"";
    widget.infoEmail = "$HOME@example.com";
    auto& dialog = *InfoPopupDialog::show (parent.get(), widget, false);

    clickButton (dialog, "Visit website");
    // The opener runs as a process of its own. Waiting for its line before the next click keeps
    // the order in the log fixed.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return log.getSize() > 0; }));
    clickButton (dialog, "Contact");
    EXPECT_TRUE (runMessageLoopUntil ([&] { return log.loadFileAsString().contains ("mailto"); }));
    // The environment belongs to the whole process, so the old PATH must return before other tests
    // run.
    setenv ("PATH", path.toRawUTF8(), 1);

    // Characters with a meaning to a shell arrive percent-encoded, whereas ?, = and & keep their
    // role in the web address.
    EXPECT_EQ (log.loadFileAsString(), "https://example.com/%24%28echo%20a%29?b=%60echo%20c%60&d=%22%3Becho%20e%22\n"
                                       "mailto:%24HOME@example.com\n");
}
#endif

TEST (SafeLinks, AllowOnlyWebAndMailAddresses)
{
    // An empty second string means that the text is refused. A valid escape such as %20 is kept,
    // but a lone % becomes %25. Text without a scheme is taken as a host, so even "calc.exe" turns
    // into a web address. In a mail address the ? is encoded, so no extra fields can follow it.
    const std::pair<const char*, const char*> cases[] {
        { "https://example.com/a%20b?c=1&d=2#e", "https://example.com/a%20b?c=1&d=2#e" },
        { " HTTP://example.com/100% ", "http://example.com/100%25" },
        { "example.com:8080/caf\xc3\xa9", "https://example.com:8080/caf%C3%A9" },
        { "https://example.com/\\\n'|<>", "https://example.com/%5C%0A%27%7C%3C%3E" },
        { "calc.exe", "https://calc.exe" },
        { "me+you@example.com", "mailto:me+you@example.com" },
        { "mailto:me@example.com?attach=/etc/passwd", "mailto:me@example.com%3Fattach%3D%2Fetc%2Fpasswd" },
        { "file:///etc/passwd", "" },
        { "javascript:alert(1)", "" },
        { "smb://me@server/share", "" },
        { "/bin/sh", "" },
        { "../run", "" },
        { "C:\\run.exe", "" },
        { "C:/run.exe", "" },
        { "\\\\server\\run.exe", "" },
        { "--help", "" },
        { "https://", "" },
    };

    for (const auto& [text, address] : cases)
        EXPECT_EQ (SafeLinks::makeAddress (juce::String::fromUTF8 (text)), address) << text;
}

} // namespace Orvane::Testing
