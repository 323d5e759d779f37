/*
 * Times the editor without a window: once for opening it up to its first picture, and once for a
 * timer tick with the repaints that follow. A Screen takes the place of the component's cached
 * image, gathers the areas that JUCE invalidates and draws them into an image on request.
 * DemoInstrument supplies the processor behind the editor and plays a chord, so that a tick has
 * something to show.
 */
#include "Bundle.h"
#include "engine/processor/OrvaneProcessor.h"
#include "Ratio.h"
#include "ui/editor/OrvaneEditor.h"
#include "Workload.h"

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

constexpr double tickSeconds = 1.0 / 30.0;

/** Does a window's part for a component: collects the areas that ask to be repainted, and paints just those. A real
    one would paint when the display suits it. What the system spends on showing the pixels is left out.
*/
class Screen final : public juce::CachedComponentImage
{
public:
    /** The component owns its screen. */
    static Screen& attachTo (juce::Component& component)
    {
        // The component must have its size by now, since the screen's image is made once, from
        // that size. The screen is attached before the component becomes visible, so that the
        // repaint which comes with showing it reaches the screen and the first picture is whole.
        auto* screen = new Screen (component);
        component.setCachedComponentImage (screen);
        component.setVisible (true);
        return *screen;
    }

    /** False when nothing had asked. */
    bool paintWhatChanged()
    {
        // The list is emptied before painting, so an area invalidated while painting waits for the
        // next call and is not lost.
        const auto areas = std::exchange (invalidAreas, {});
        juce::LowLevelGraphicsSoftwareRenderer renderer (pixels, {}, areas);
        juce::Graphics g (renderer);
        component.paintEntireComponent (g, true);
        return ! areas.isEmpty();
    }

private:
    explicit Screen (juce::Component& componentToShow) : component (componentToShow) {}

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        invalidAreas.add (area);
        return true;
    }

    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    juce::Component& component;
    // Initialised from the component, which therefore has to be declared above it.
    juce::Image pixels { juce::Image::ARGB, component.getWidth(), component.getHeight(), true };
    juce::RectangleList<int> invalidAreas;
};

struct DemoInstrument
{
    DemoInstrument()
    {
        processor.prepareToPlay (hostRate, blockSize);
        require (processor.getCurrentPresetIndex() == 0, "The demo instrument did not load");
    }

    void pressChord()
    {
        for (const auto key : { 48, 60, 64, 67 })
            midi.addEvent (juce::MidiMessage::noteOn (1, key, 0.8f), 0);
    }

    void playUntilNextTick()
    {
        // Plays whole blocks, so it may run past the tick by less than one block. At 48 kHz with
        // blocks of 512, a tick is 1600 samples and four blocks, 2048 samples, are played.
        // Clearing the events after each block keeps the chord from being struck again in the
        // next.
        for (int played = 0; played < tickSeconds * hostRate; played += blockSize)
        {
            processor.processBlock (buffer, midi);
            midi.clear();
        }
    }

    OrvaneProcessor processor { Bundle::getDemoFolder() };
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
};

/** Up to the first whole picture, with every image still to be decoded. */
void openEditor (benchmark::State& state)
{
    DemoInstrument demo;
    // Lets the editor be built inside the timed loop and destroyed after it. It stands below the
    // demo, so it goes before the processor that it refers to.
    std::optional<OrvaneEditor> editor;
    juce::ImageCache::releaseUnusedImages();

    for ([[maybe_unused]] auto iteration : state)
        require (Screen::attachTo (editor.emplace (demo.processor)).paintWhatChanged(), "The editor showed nothing");
}

void editorTick (benchmark::State& state)
{
    DemoInstrument demo;
    OrvaneEditor editor (demo.processor);
    auto& screen = Screen::attachTo (editor);
    // The whole first picture is painted here, so that no tick pays for it.
    screen.paintWhatChanged();
    demo.pressChord();

    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        demo.playUntilNextTick();
        state.ResumeTiming();

        editor.timerCallback();
        require (screen.paintWhatChanged(), "A tick repainted nothing");
    }

    // Both rows below divide by this figure, about 33,333 us, so neither is printed unless this
    // benchmark has run.
    addFigure ("timeBetweenTicks", 1.0e6 * tickSeconds, "us");
}

BENCHMARK (openEditor)->Iterations (1)->Repetitions (10);
BENCHMARK (editorTick)->Iterations (30);

[[maybe_unused]] const auto reported = addRatios ({
    { "Opening the demo's editor", "openEditor", {}, "timeBetweenTicks" },
    { "One tick of it, with its repaints", "editorTick", 0.1, "timeBetweenTicks" },
});

} // namespace
} // namespace Orvane::Benchmarks
