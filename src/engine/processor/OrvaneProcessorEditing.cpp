/*
 * Serves the editor's reads and edits of the layout, the delay division, the zone volumes and the
 * engine's meters. Band and delay edits are written to the project under projectLock, and
 * refreshEngine carries them to the engine while that lock is still held; storeVisualEqBands stops
 * after the first step. A zone's new volume goes straight to the engine instead.
 */
#include "engine/processor/OrvaneProcessor.h"

#include "engine/sampler/SoundEngine.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{

void OrvaneProcessor::copyUiLayout (UiLayout& destination) const
{
    const juce::ScopedLock lock (projectLock);
    // Only the CanvasSettings part and the widgets are assigned, so anything else in destination
    // keeps its value.
    static_cast<CanvasSettings&> (destination) = project.getUiLayout();
    destination.widgets = project.getUiLayout().widgets;
}

std::optional<Widget> OrvaneProcessor::getWidget (int index) const
{
    const juce::ScopedLock lock (projectLock);
    const auto& widgets = project.getUiLayout().widgets;
    // The widget is copied while the lock is held, as a reference into the array could dangle once
    // a restored state replaces the layout.
    return juce::isPositiveAndBelow (index, widgets.size()) ? std::optional (widgets[index]) : std::nullopt;
}

juce::File OrvaneProcessor::getProjectFile() const
{
    const juce::ScopedLock lock (projectLock);
    return project.getProjectFile();
}

juce::String OrvaneProcessor::getProjectDisplayName() const
{
    const juce::ScopedLock lock (projectLock);
    return project.getProjectDisplayName (getName());
}

void OrvaneProcessor::setVisualEqBands (int widgetIndex, const VisualEqBandSlots& bands, int count)
{
    // Held across both steps, so that no other thread changes the layout between them. The lock is
    // re-entrant, so storeVisualEqBands can take it again.
    const juce::ScopedLock lock (projectLock);

    if (storeVisualEqBands (widgetIndex, bands, count))
        refreshEngine();
}

bool OrvaneProcessor::storeVisualEqBands (int widgetIndex, const VisualEqBandSlots& bands, int count)
{
    const juce::ScopedLock lock (projectLock);
    auto& widgets = project.getUiLayout().widgets;

    if (! juce::isPositiveAndBelow (widgetIndex, widgets.size()))
        return false;

    auto& widget = widgets.getReference (widgetIndex);

    if (widget.type != WidgetType::VisualEq)
        return false;

    widget.visualEqBands = bands;
    widget.visualEqBandCount = VisualEqBandState::limitCount (count);
    return true;
}

void OrvaneProcessor::pushVisualEqBandsToEngine()
{
    const juce::ScopedLock lock (projectLock);
    refreshEngine();
}

int OrvaneProcessor::getDelayDivision() const
{
    const juce::ScopedLock lock (projectLock);
    return DelaySync::fromTree (project.getParameters()).division;
}

void OrvaneProcessor::setDelayDivision (int index)
{
    const juce::ScopedLock lock (projectLock);
    // One refresh follows both writes, so it does not run with sync on and the old division.
    project.getParameters().setProperty (ParamId::delaySync, true, nullptr);
    project.getParameters().setProperty (ParamId::delaySyncDiv, DelayDivisions::clampIndex (index), nullptr);
    refreshEngine();
}

float OrvaneProcessor::getZoneVolume (int rootNote) const
{
    return project.getZoneMap().getRootVolume (rootNote, 1.0f);
}

bool OrvaneProcessor::setZoneVolume (int rootNote, float volume)
{
    const juce::ScopedLock lock (projectLock);
    // Second, because a thread that took the two locks the other way round could deadlock with
    // this one.
    const juce::ScopedLock blockLock (processLock);
    return engine->setZoneVolume (rootNote, volume);
}

float OrvaneProcessor::getOutputLevel (int channel) const noexcept
{
    return engine->getOutputLevel (channel);
}

void OrvaneProcessor::copySpectrumLevels (float* destination) const noexcept
{
    engine->spectrum.copyLevels (destination);
}

} // namespace Orvane
