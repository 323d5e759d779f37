/*
 * Builds the demo's presets, each a set of zones plus the parameters that differ from the
 * defaults. For pitched sounds a recorder turns a note into a buffer, and sampleEveryOctave calls
 * it once per octave and assigns the keys; drums are rendered one by one with ranges of their own.
 * Struck tones and drums are one-shots, while the others are seamless loops built from a timbre.
 * Nothing is cached, so a call to either public function synthesises its audio anew.
 */
#include "Sounds.h"

#include "engine/sampler/PlayMode.h"
#include "model/records/ParameterIds.h"
#include "Synthesis.h"

namespace Orvane::Demo
{
namespace
{

using Recorder = std::function<juce::AudioBuffer<float> (int note)>;

/** Records the A of each octave and lets it serve the keys around it. */
std::vector<Zone> sampleEveryOctave (const juce::String& name, const Recorder& record, const Mapping& style)
{
    // Both are an A, five octaves apart, so that the loop lands exactly on the highest root and
    // makes six zones.
    constexpr int lowestRoot = 33, highestRoot = 93;
    std::vector<Zone> zones;

    for (auto root = lowestRoot; root <= highestRoot; root += 12)
    {
        // The copy keeps the caller's other settings, such as a velocity range, while its root and
        // key range are overwritten.
        auto mapping = style;
        mapping.rootNote = root;
        // Neighbours meet without a gap or an overlap: root 45 serves keys 39 to 50, and root 57
        // starts at 51. The two outer zones stretch to the ends of the keyboard.
        mapping.lowNote = root == lowestRoot ? 0 : root - 6;
        mapping.highNote = root == highestRoot ? 127 : root + 5;
        zones.push_back (
            { name + " " + juce::MidiMessage::getMidiNoteName (root, true, true, 3), record (root), mapping });
    }

    return zones;
}

std::vector<Zone> sampleLoops (const juce::String& name, const Timbre& timbre, float peak)
{
    // The recorder may refer to the arguments because it is called only before this returns.
    return sampleEveryOctave (name, [&] (int note) { return renderLoop (timbre, note, peak); }, { .oneShot = false });
}

/** A sine whose phase another one bends, by an amount that dies away: a struck tine, or a bell. */
Recorder makeStruckTone (double modulatorRatio, double hardness)
{
    // Copies the ratio and the hardness, since the recorder outlives this call.
    return [=] (int note)
    {
        const auto hz = juce::MidiMessage::getMidiNoteInHertz (note);
        // Makes low notes brighter and longer: 2 at 55 Hz, 1 at 220 Hz and 0.5 at 880 Hz.
        const auto lowness = std::sqrt (220.0 / hz);

        const auto signal = [=] (double time)
        {
            const auto phase = twoPi * hz * time;
            // The bend starts at 1.25 times hardness and lowness and settles at a fifth of that.
            // With hardness 1.7 at 220 Hz it falls from 2.125 to 0.425 radians, so the tone starts
            // bright and mellows.
            const auto bend = hardness * lowness * (0.25 + decay (time, 0.35)) * std::sin (modulatorRatio * phase);
            // A short seventh harmonic, gone within a few hundredths of a second, adds the click
            // of the hammer.
            const auto strike = 0.1 * hardness * lowness * decay (time, 0.04) * std::sin (7.0 * phase);
            return (std::sin (phase + bend) + strike) * decay (time, 1.1 * lowness);
        };

        // The length follows the decay: 6 seconds at 55 Hz, 4 at 220 Hz and 3 at 880 Hz.
        return renderOneShot (signal, 2.0 + 2.0 * lowness, 0.26f);
    };
}

/** A sawtooth that loses 12 dB an octave above a frequency. */
Spectrum makeSaw (double cutoffHz)
{
    // The filter halves the level at the cutoff and leaves a fifth one octave above it. The full
    // slope is reached only well beyond that.
    return [=] (int harmonic, double hz) { return 1.0 / harmonic / (1.0 + juce::square (hz / cutoffHz)); };
}

/** The three resonances of a sung "ah". */
double vowel (int harmonic, double hz)
{
    // Peaks at 1 in the centre and falls to a half at one width to either side.
    const auto formant = [=] (double centre, double width)
    { return 1.0 / (1.0 + juce::square ((hz - centre) / width)); };
    // The resonances depend on the frequency and not on the harmonic, so they stay in place as the
    // note changes, as in a voice. The first term keeps some level between them.
    return (0.25 / harmonic + formant (780, 110) + 0.7 * formant (1150, 130) + 0.3 * formant (2850, 220)) / harmonic;
}

double drawbars (int harmonic, double)
{
    constexpr std::array levels { 1.0, 0.8, 0.6, 0.35, 0.0, 0.2, 0.0, 0.15 };
    // Harmonics count from 1 and the array from 0. Those above the eighth are silent.
    return harmonic <= std::ssize (levels) ? levels[static_cast<size_t> (harmonic - 1)] : 0.0;
}

/** A drum skin: a sine that drops to its pitch, under a burst of noise. */
Signal makeDrum (double hz, double ringSeconds, double noiseLevel, double noiseSeconds)
{
    return [=, noise = makeNoise (2400.0, 0.5)] (double time)
    {
        constexpr auto dropSeconds = 0.028;
        // This is the integral of a frequency that falls from hz + 110 to hz, because bending the
        // phase directly with a changing frequency would give the wrong pitch. A kick at 49 Hz
        // starts at 159 Hz.
        const auto cycles = hz * time + 110.0 * dropSeconds * (1.0 - decay (time, dropSeconds));
        return std::sin (twoPi * cycles) * decay (time, ringSeconds)
             + noiseLevel * noise (time) * decay (time, noiseSeconds);
    };
}

Signal makeHat (double ringSeconds)
{
    return [=, noise = makeNoise (9500.0, 2.0)] (double time) { return noise (time) * decay (time, ringSeconds); };
}

/** Three hands, not quite together. */
Signal makeClap()
{
    // Up to 36 ms, fmod restarts a 4 ms decay at 0, 12 and 24 ms, one for each hand. After that a
    // single 60 ms decay forms the tail.
    return [noise = makeNoise (1300.0, 1.6)] (double time)
    { return noise (time) * (time < 0.036 ? decay (std::fmod (time, 0.012), 0.004) : decay (time - 0.036, 0.06)); };
}

Sound makeKeys()
{
    // The layers split at velocity 84 and 85, so that no velocity plays both or neither. The
    // harder one bends the phase more and sounds brighter.
    auto zones = sampleEveryOctave ("Keys Soft", makeStruckTone (1.0, 0.7), { .highVelocity = 84 });

    for (auto& zone : sampleEveryOctave ("Keys Hard", makeStruckTone (1.0, 1.7), { .lowVelocity = 85 }))
        zones.push_back (std::move (zone));

    return { "Amber Keys",
             std::move (zones),
             { { ParamId::release, 0.07 },
               { ParamId::chorusMix, 0.25 },
               { ParamId::chorusRate, 0.4 },
               { ParamId::reverbMix, 0.14 },
               { ParamId::reverbSize, 0.65 } } };
}

Sound makePad()
{
    // Five oscillators, 5 cents apart, make the pad wide.
    return { "Aurora Pad",
             sampleLoops ("Pad", { makeSaw (2600.0), 5, 5.0 }, 0.3f),
             { { ParamId::attack, 0.22 },
               { ParamId::release, 0.3 },
               { ParamId::lowPassFreq, 6500.0 },
               { ParamId::chorusMix, 0.35 },
               { ParamId::chorusRate, 0.25 },
               { ParamId::reverbMix, 0.25 },
               { ParamId::reverbSize, 0.85 },
               { ParamId::stereoWidth, 65.0 } } };
}

Sound makeBass()
{
    return { "Glide Bass",
             sampleLoops ("Bass", { makeSaw (700.0) }, 0.55f),
             { { ParamId::playMode, static_cast<int> (PlayMode::monoGlide) },
               { ParamId::glideTime, 0.08 },
               { ParamId::decay, 0.25 },
               { ParamId::sustain, 0.65 },
               { ParamId::release, 0.015 },
               { ParamId::lowPassFreq, 2200.0 },
               { ParamId::resonance, 0.12 },
               { ParamId::eqLow, 2.0 } } };
}

Sound makeLead()
{
    return { "Legato Lead",
             sampleLoops ("Lead", { makeSaw (3800.0), 3, 3.0, 9.0 }, 0.6f),
             { { ParamId::playMode, static_cast<int> (PlayMode::legato) },
               { ParamId::glideTime, 0.06 },
               { ParamId::attack, 0.006 },
               { ParamId::release, 0.05 },
               { ParamId::delayMix, 0.22 },
               { ParamId::delayFeedback, 0.38 },
               { ParamId::delaySyncDiv, 5 },
               { ParamId::reverbMix, 0.14 } } };
}

Sound makeDrums()
{
    // The seconds set the length of the buffer, while the ring and noise times inside the signal
    // set how fast the drum dies away.
    const auto drum = [] (const char* name, const Signal& signal, double seconds, float peak, const Mapping& mapping) {
        return Zone { name, renderOneShot (signal, seconds, peak), mapping };
    };

    using namespace DrumNote;

    // The key ranges adjoin, so that a key between two drums plays exactly one: the kick ends at
    // 36, the snare takes 37 and 38, the clap 39 and 40, the closed hat 41 to 44, the open hat 45
    // and 46, and the tom starts at 47.
    return { "Pocket Kit",
             { drum ("Kick", makeDrum (49.0, 0.16, 0.2, 0.01), 0.7, 0.7f, { .rootNote = kick, .highNote = kick }),
               drum ("Snare", makeDrum (175.0, 0.05, 1.9, 0.07), 0.4, 0.7f,
                     { .rootNote = snare, .lowNote = 37, .highNote = snare }),
               drum ("Clap", makeClap(), 0.4, 0.5f,
                     { .rootNote = clap, .lowNote = clap, .highNote = 40, .pan = -0.2f }),
               drum ("Closed Hat", makeHat (0.025), 0.2, 0.4f,
                     { .rootNote = closedHat, .lowNote = 41, .highNote = 44, .pan = 0.3f }),
               drum ("Open Hat", makeHat (0.16), 0.8, 0.25f,
                     { .rootNote = openHat, .lowNote = 45, .highNote = openHat, .pan = 0.3f }),
               drum ("Tom", makeDrum (105.0, 0.14, 0.25, 0.02), 0.7, 0.4f, { .rootNote = tom, .lowNote = 47 }) },
             { { ParamId::release, 0.33 }, { ParamId::reverbMix, 0.05 }, { ParamId::reverbSize, 0.3 } } };
}

/** Sung with a wide vibrato, which gives the autotune something to do. */
Sound makeVoice()
{
    // One oscillator with no detuning, whose pitch swings by 28 cents.
    auto zones = sampleLoops ("Voice", { vowel, 1, 0.0, 28.0 }, 0.5f);

    for (auto& zone : zones)
        zone.isVocal = true;

    return { "Tuned Voice",
             std::move (zones),
             { { ParamId::playMode, static_cast<int> (PlayMode::legato) },
               { ParamId::attack, 0.02 },
               { ParamId::release, 0.06 },
               { ParamId::bypassAutotune, false },
               { ParamId::autotuneSpeed, 60.0 },
               { ParamId::delayMix, 0.14 },
               { ParamId::reverbMix, 0.2 },
               { ParamId::reverbSize, 0.78 } } };
}

} // namespace

std::vector<Sound> makeFactorySounds()
{
    return { makeKeys(), makePad(), makeBass(), makeLead(), makeDrums(), makeVoice() };
}

std::vector<Sound> makePackSounds()
{
    // The bell's ratio of 3.5 puts its first overtones at 2.5 and 4.5 times the pitch, between the
    // harmonics, which makes it sound metallic.
    return {
        { "Glass Bells",
          sampleEveryOctave ("Bell", makeStruckTone (3.5, 1.1), {}),
          { { ParamId::release, 0.33 },
            { ParamId::delayMix, 0.18 },
            { ParamId::reverbMix, 0.2 },
            { ParamId::reverbSize, 0.8 } } },
        { "Night Organ",
          sampleLoops ("Organ", { drawbars, 1, 0.0, 6.0 }, 0.22f),
          { { ParamId::release, 0.01 },
            { ParamId::phaserMix, 0.3 },
            { ParamId::chorusMix, 0.2 },
            { ParamId::reverbMix, 0.12 } } },
    };
}

} // namespace Orvane::Demo
