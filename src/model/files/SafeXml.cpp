#include "model/files/SafeXml.h"

#include "model/files/SafeReads.h"

#include <algorithm>
#include <string_view>

namespace Orvane::SafeXml
{
namespace
{

using Text = std::string_view;

/** Walks a document's markup without recursing. Each skip is false when the document must be refused. */
class MarkupCheck
{
public:
    explicit MarkupCheck (Text document) : rest (document) {}

    bool passes()
    {
        while (! rest.empty())
            if (! (rest.front() == '<' ? skipMarkup() : skipCharacter()))
                return false;

        return true;
    }

private:
    bool skipMarkup()
    {
        if (take ("<!--"))
            return skipPast ("-->");

        if (take ("<![CDATA["))
            return skipPast ("]]>");

        // Inside an element, JUCE never gets past an instruction that text follows.
        if (take ("<?"))
            return depth == 0 && skipPast ("?>");

        if (take ("</"))
        {
            depth = std::max (0, depth - 1);
            return skipUntil (">");
        }

        return ! take ("<!") && take ("<") && ++depth <= maxDepth && skipRestOfTag();
    }

    bool skipRestOfTag()
    {
        while (! take (">"))
        {
            if (take ("/>"))
            {
                --depth;
                break;
            }

            if (take ("base64:") || ! (take ("\"") ? skipUntil ("\"") : take ("'") ? skipUntil ("'") : skipCharacter()))
                return false;
        }

        return true;
    }

    bool skipUntil (Text end)
    {
        while (! take (end))
            if (! skipCharacter())
                return false;

        return true;
    }

    /** JUCE takes everything up to the next semicolon as an entity's name, so that must hide no markup. */
    bool skipCharacter()
    {
        if (rest.empty() || rest.front() == '<')
            return false;

        if (take ("&"))
        {
            rest.remove_prefix (std::min (rest.find_first_of (";&<>\"'"), rest.size()));
            return take (";");
        }

        rest.remove_prefix (1);
        return true;
    }

    bool skipPast (Text end)
    {
        rest.remove_prefix (std::min (rest.find (end), rest.size()));
        return take (end);
    }

    bool take (Text prefix)
    {
        if (! rest.starts_with (prefix))
            return false;

        rest.remove_prefix (prefix.size());
        return true;
    }

    Text rest;
    int depth = 0;
};

} // namespace

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    // Encoding the characters anew leaves no overlong sequence that only the parser would read as markup.
    juce::String canonical;
    canonical.appendCharPointer (text.toUTF32());

    return MarkupCheck (canonical.toRawUTF8()).passes() ? juce::parseXML (canonical) : nullptr;
}

std::unique_ptr<juce::XmlElement> parse (const juce::File& file)
{
    const auto text = SafeReads::readText (file, maxFileBytes);
    return text.has_value() ? parse (*text) : nullptr;
}

juce::ValueTree readTree (const juce::File& file)
{
    const auto xml = parse (file);
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

} // namespace Orvane::SafeXml
