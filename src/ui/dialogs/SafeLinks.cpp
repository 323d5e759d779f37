#include "ui/dialogs/SafeLinks.h"

#include <string_view>

namespace Orvane::SafeLinks
{
namespace
{

constexpr auto mailScheme = "mailto:";

bool isAsciiLetterOrDigit (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool startsWithEscape (std::string_view text)
{
    const auto isHexDigit = [] (char c)
    { return std::string_view ("0123456789abcdefABCDEF").find (c) != std::string_view::npos; };
    return text.size() >= 3 && text[0] == '%' && isHexDigit (text[1]) && isHexDigit (text[2]);
}

/** Percent-encodes every byte but letters, digits, the given punctuation and the escapes that are there already. */
juce::String escape (const juce::String& text, std::string_view keptPunctuation)
{
    std::string escaped;

    for (std::string_view rest (text.toRawUTF8()); ! rest.empty(); rest.remove_prefix (1))
    {
        const auto c = rest.front();

        if (isAsciiLetterOrDigit (c) || keptPunctuation.find (c) != std::string_view::npos || startsWithEscape (rest))
            escaped += c;
        else
            escaped += juce::String::formatted ("%%%02X", static_cast<unsigned char> (c)).toStdString();
    }

    return escaped;
}

/** The "?" is escaped too: the fields behind one can ask a mail program to attach a file. */
juce::String makeMailAddress (const juce::String& recipient)
{
    return recipient.isEmpty() ? juce::String() : mailScheme + escape (recipient, "-._+@");
}

juce::String makeWebAddress (const juce::String& scheme, const juce::String& location)
{
    return location.isEmpty() ? juce::String() : scheme + escape (location, "-._~:/?#@&=+,");
}

/** True for "example.com/page" and "example.com:8080", false for a path or another scheme. */
bool startsWithHost (const juce::String& text)
{
    const auto authority = text.initialSectionNotContaining ("/?#");
    const auto host = authority.upToFirstOccurrenceOf (":", false, false);
    const auto port = authority.fromFirstOccurrenceOf (":", false, false);
    const auto hasSoundPort = host == authority || (port.isNotEmpty() && port.containsOnly ("0123456789"));

    return hasSoundPort && ! host.containsAnyOf ("\\ ")
        && (host[0] > 127 || isAsciiLetterOrDigit (static_cast<char> (host[0])));
}

} // namespace

juce::String makeAddress (const juce::String& text)
{
    const auto link = text.trim();

    for (const juce::String scheme : { "http://", "https://" })
        if (link.startsWithIgnoreCase (scheme))
            return makeWebAddress (scheme, link.substring (scheme.length()));

    if (link.startsWithIgnoreCase (mailScheme))
        return makeMailAddress (link.fromFirstOccurrenceOf (":", false, false));

    if (link.containsChar ('@') && ! link.containsAnyOf (":/"))
        return makeMailAddress (link);

    return startsWithHost (link) ? makeWebAddress ("https://", link) : juce::String();
}

void open (const juce::String& text)
{
    // Parsing would take the query apart and escape it anew, less strictly.
    if (const auto address = makeAddress (text); address.isNotEmpty())
        juce::URL::createWithoutParsing (address).launchInDefaultBrowser();
}

} // namespace Orvane::SafeLinks
