/*
 * Composes four short MIDI loops in code. Each write function places notes on a Score in steps,
 * and toFile() turns them into a file with a tempo and an end. The loops share a length of 4 * 16
 * = 64 steps, or 7680 ticks, and a note that ended later would move the end of the loop off the
 * bar line.
 */
#include "Phrases.h"

#include "Sounds.h"

namespace Orvane::Demo
{
namespace
{

constexpr int ticksPerStep = 120; // a step is a sixteenth
constexpr int stepsPerBar = 16;
constexpr int numBars = 4;

/** A minor 9, F major 9, C major 9, G 6/9: the bass note, then the voicing. */
constexpr std::array<std::array<int, 5>, numBars> chords { {
    { 45, 55, 59, 60, 64 },
    { 41, 55, 57, 60, 64 },
    { 48, 55, 59, 62, 64 },
    { 43, 57, 59, 62, 64 },
} };

class Score
{
public:
    // Steps may be fractions: step 6 for 1.5 steps sounds from tick 720 to 900.
    void add (int note, double step, double numSteps, int velocity)
    {
        track.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (velocity)), step * ticksPerStep);
        track.addEvent (juce::MidiMessage::noteOff (1, note), (step + numSteps) * ticksPerStep);
    }

    /** Plays a note in every bar wherever the pattern has an x, and harder for an X. */
    void addPattern (int note, std::string_view pattern)
    {
        // A pattern of 16 marks repeats in each of the four bars; an empty one would divide by
        // zero. At 0.9 steps a note ends 12 ticks before the next step, so its note-off cannot cut
        // a repeat of the same note.
        for (size_t step = 0; step < numBars * stepsPerBar; ++step)
            if (const auto mark = pattern[step % pattern.size()]; mark != '.')
                add (note, static_cast<double> (step), 0.9, mark == 'X' ? 118 : 76);
    }

    // Adds the closing events to the track itself, so it is called once, after the last note.
    juce::MidiFile toFile()
    {
        constexpr int bpm = 96;

        // A demo loops at its last event, so that is put on the bar line.
        track.addEvent (juce::MidiMessage::tempoMetaEvent (60'000'000 / bpm));
        track.addEvent (juce::MidiMessage::allControllersOff (1), numBars * stepsPerBar * ticksPerStep - 1);
        track.addEvent (juce::MidiMessage::endOfTrack(), numBars * stepsPerBar * ticksPerStep);

        juce::MidiFile file;
        // Four steps make a quarter note of 480 ticks, which lasts 625,000 microseconds at 96 bpm.
        file.setTicksPerQuarterNote (4 * ticksPerStep);
        file.addTrack (track);
        return file;
    }

private:
    juce::MidiMessageSequence track;
};

juce::MidiFile writeChords()
{
    Score score;

    for (size_t bar = 0; bar < numBars; ++bar)
    {
        const auto start = static_cast<double> (bar * stepsPerBar);
        score.add (chords[bar][0], start, 15, 96);

        for (size_t voice = 1; voice < chords[bar].size(); ++voice)
        {
            // Each voice enters 0.08 steps after the one below, 12.5 ms at this tempo, so the top
            // one is 50 ms behind the beat.
            const auto strum = 0.08 * static_cast<double> (voice);
            score.add (chords[bar][voice], start + strum, 8.5, 90);
            score.add (chords[bar][voice], start + 10 + strum, 4.5, 68);
        }
    }

    return score.toFile();
}

juce::MidiFile writeBassLine()
{
    // Interval above the root, start step and length. Over the first chord, 45 - 12 = 33, the
    // figure plays 33, 33, 45, 33 and 40.
    constexpr std::tuple<int, int, double> figure[] {
        { 0, 0, 2.5 }, { 0, 3, 2.5 }, { 12, 6, 1.5 }, { 0, 10, 2.5 }, { 7, 13, 2.0 }
    };
    Score score;

    for (size_t bar = 0; bar < numBars; ++bar)
        for (const auto& [interval, step, numSteps] : figure)
            score.add (chords[bar][0] - 12 + interval, static_cast<int> (bar) * stepsPerBar + step, numSteps, 110);

    return score.toFile();
}

/** The notes overlap a little, which is what a legato sound glides on. */
juce::MidiFile writeMelody()
{
    constexpr std::pair<int, int> notes[] { { 64, 6 }, { 67, 2 }, { 69, 6 }, { 72, 2 }, { 71, 4 }, { 69, 4 }, { 64, 8 },
                                            { 67, 6 }, { 64, 2 }, { 62, 4 }, { 60, 4 }, { 62, 6 }, { 64, 6 } };
    Score score;
    auto step = 0;

    for (const auto& [note, numSteps] : notes)
    {
        // The extra quarter step holds a note 30 ticks into the next. Neighbours must differ in
        // pitch, or the late note-off would end the new note.
        score.add (note, step, numSteps + 0.25, 104);
        step += numSteps;
    }

    return score.toFile();
}

juce::MidiFile writeBeat()
{
    // The closed hat stops at step 12, which leaves the open hat on step 14 to itself.
    Score score;
    score.addPattern (DrumNote::kick, "X.....x...X.....");
    score.addPattern (DrumNote::snare, "....X.......X..x");
    score.addPattern (DrumNote::clap, "............x...");
    score.addPattern (DrumNote::closedHat, "X.x.X.x.X.xxX...");
    score.addPattern (DrumNote::openHat, "..............x.");
    return score.toFile();
}

} // namespace

// The order counts: writePhrases() builds the ids from it, so a phrase put in between changes the
// ids of those after it.
std::vector<Phrase> makePhrases()
{
    return { { "Evening Chords", writeChords() },
             { "Rolling Bass", writeBassLine() },
             { "Slow Melody", writeMelody() },
             { "Pocket Beat", writeBeat() } };
}

} // namespace Orvane::Demo
