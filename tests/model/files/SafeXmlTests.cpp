/*
 * Checks that SafeXml::parse reads ordinary documents and returns null for those that nest too
 * deeply or would use up memory or time.
 */
#include "model/files/SafeXml.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (SafeXml, ReadsOrdinaryDocuments)
{
    // Each repeat adds two children, hence 200 in the end.
    const auto xml = SafeXml::parse ("<?xml version=\"1.0\"?><!-- <a> --><a name='x &amp; \"y\" /> z'>"
                                     + juce::String::repeatedString ("<b/><c>&#65;<![CDATA[<<]]></c>", 100) + "</a>");

    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("name"), "x & \"y\" /> z");
    EXPECT_EQ (xml->getNumChildElements(), 200);
}

TEST (SafeXml, RefusesAbsurdNestingHoweverItIsDisguised)
{
    // Most of these levels contain text that looks like a closing tag, to mislead a check that
    // merely counts brackets.
    for (const auto* level :
         { "<a>", "<a x=\"/>\">", "<a><!-- </a> -->", "<a><![CDATA[</a>]]>", "<a>&</a>;", "<a><b></b/>" })
        EXPECT_EQ (SafeXml::parse (juce::String::repeatedString (level, 200'000)), nullptr) << level;
}

TEST (SafeXml, RefusesWhatWouldExhaustMemoryOrNeverEnd)
{
    for (const auto* text :
         { "<!DOCTYPE a [<!ENTITY e \"&e;&e;\">]><a>&e;</a>", "<a base64:x=\"-1.AAAA\"/>", "<a><?b?>c</a>" })
        EXPECT_EQ (SafeXml::parse (juce::String (text)), nullptr) << text;
}

} // namespace Orvane::Testing
