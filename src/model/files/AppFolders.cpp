#include "model/files/AppFolders.h"

namespace Orvane::AppFolders
{
namespace
{

juce::File getFolderIn (juce::File::SpecialLocationType location)
{
    return juce::File::getSpecialLocation (location).getChildFile ("Orvane VST");
}

} // namespace

juce::File getUserData()
{
    return getFolderIn (juce::File::userApplicationDataDirectory);
}

juce::File getTemporary()
{
    return getFolderIn (juce::File::tempDirectory);
}

} // namespace Orvane::AppFolders
