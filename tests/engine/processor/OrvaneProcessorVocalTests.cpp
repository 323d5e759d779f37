#include "support/ProcessorFixture.h"

namespace Orvane::Testing
{
namespace
{

/** A first preset of vocal takes, with silent samples beside them, and a layout that runs the autotune. */
class ProcessorVocals : public ProcessorTest
{
protected:
    // Keys 0 to 63 play silence on the main bus, enough to take every voice.
    static constexpr int numVoices = 64;
    static constexpr int sung = 100, hummed = 101, shortHum = 102, silence = 103;

    /** At 4.25 cycles of 40 Hz, the short hum ends on its crest. */
    static constexpr int shortHumLength = 4686;

    void SetUp() override
    {
        ProcessorTest::SetUp();

        // A hum of 40 Hz lies below what the autotune can pitch, so it is only ever delayed.
        bundle.addPreset ("A voice",
                          {
                              addZone ({ .frequency = 220.0, .isVocal = true }, sung, false),
                              addZone ({ .frequency = 40.0, .seconds = 1.0, .isVocal = true }, hummed, false),
                              addZone ({ .frequency = 40.0, .seconds = 0.10625, .isVocal = true }, shortHum, true),
                              addZone ({ .amplitude = 0.0f, .isVocal = true }, silence, true),
                              addZone ({ .amplitude = 0.0f }, 0, false, numVoices - 1),
                          });
        bundle.addWidget (WidgetType::BypassButton, "bypassAutotune");
        bundle.write();
    }

    Mapping addZone (const Sine& sine, int key, bool oneShot, int highKey = -1)
    {
        auto zone = bundle.addSample (sine);
        zone.rootNote = zone.lowNote = key;
        zone.highNote = std::max (key, highKey);
        zone.oneShot = oneShot;
        return zone;
    }

    static std::vector<juce::MidiMessage> strikeEveryVoice()
    {
        std::vector<juce::MidiMessage> messages;

        for (int key = 0; key < numVoices; ++key)
            messages.push_back (Instance::noteOn (key));

        return messages;
    }
};

} // namespace

TEST_F (ProcessorVocals, AfterACutANoteSoundsAsOnAFreshInstrument)
{
    const std::pair<const char*, std::function<void (Instance&)>> cuts[] {
        { "all notes off", [] (Instance& one) { one.render ({ juce::MidiMessage::allNotesOff (1) }, 512); } },
        { "all sound off", [] (Instance& one) { one.render ({ juce::MidiMessage::allSoundOff (1) }, 512); } },
        { "program load", [] (Instance& one) { one->setCurrentProgram (0); } },
        { "state restore", [] (Instance& one) { one.restore (one.save()); } },
        { "bypass meanwhile",
          [] (Instance& one)
          {
              // Silent notes take the voice while the autotune is off, so that it never hears the take end.
              one.set (ParamId::bypassAutotune, 1.0f);
              one.render (strikeEveryVoice(), 512);
              one.set (ParamId::bypassAutotune, 0.0f);
          } },
    };

    Instance fresh;
    fresh.prepare();
    const auto expected = fresh.render ({ Instance::noteOn (hummed) });
    EXPECT_GT (peak (expected), 0.3);

    for (const auto& [name, cut] : cuts)
    {
        Instance instance;
        instance.prepare();
        EXPECT_GT (peak (instance.render ({ Instance::noteOn (sung) })), 0.3);

        cut (instance);
        EXPECT_LT (maxDifference (instance.render ({ Instance::noteOn (hummed) }), expected), 1.0e-6) << name;
    }
}

TEST_F (ProcessorVocals, AVoiceThatEndsIsHeardOutDelayedByTheLatencyAndNeverAgain)
{
    const struct
    {
        const char* name;
        int key;
        bool isStolen;
    } endings[] {
        { "one-shot", shortHum, false },
        { "stolen", hummed, true },
        { "stolen while pitched", sung, true },
    };

    for (const auto& row : endings)
    {
        Instance instance;
        instance.prepare();
        const auto latency = instance->getLatencySamples();
        ASSERT_GT (latency, 64);

        // The blocks from the voice's end on.
        instance.render ({ Instance::noteOn (row.key) }, row.isStolen ? 9 * Instance::blockSize : shortHumLength);
        const auto tail = instance.render (row.isStolen ? strikeEveryVoice() : std::vector<juce::MidiMessage>());

        if (row.key == sung)
        {
            // Shifted, the end is spread over a grain of twice the latency.
            EXPECT_GT (peak (slice (tail, 0, latency)), 0.1) << row.name;
        }
        else
        {
            EXPECT_GT (peak (slice (tail, latency - 16, 16)), 0.1) << row.name;
            EXPECT_EQ (peak (slice (tail, latency, 4096)), 0.0) << row.name;
        }

        const auto thirtyMilliseconds = juce::roundToInt (0.03 * Instance::sampleRate);
        EXPECT_LT (peak (instance.render ({ Instance::noteOn (silence) }, thirtyMilliseconds)), 1.0e-6) << row.name;
    }
}

} // namespace Orvane::Testing
