#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The little synthesiser that the demo's samples come from. */
namespace Orvane::Demo
{

inline constexpr double sampleRate = 44100.0;
inline constexpr double twoPi = juce::MathConstants<double>::twoPi;

/** A signal's value at a time in seconds. It is asked for one sample after another. */
using Signal = std::function<double (double time)>;

/** The level of a harmonic, given its number (1 is the fundamental) and its frequency. */
using Spectrum = std::function<double (int harmonic, double hz)>;

struct Timbre
{
    Spectrum spectrum;
    int numOscillators = 1; /**< An odd number, detuned evenly around the note. */
    double detuneCents = 0.0;
    double vibratoCents = 0.0;
};

/** Records a signal, fades its end out and scales it to the given peak. */
juce::AudioBuffer<float> renderOneShot (const Signal& signal, double seconds, float peak);

/** About two seconds of a note in which everything completes whole cycles, so that it loops without a seam. */
juce::AudioBuffer<float> renderLoop (const Timbre& timbre, int note, float peak);

/** Repeatable white noise through a band-pass filter. */
Signal makeNoise (double centreHz, double q);

/** Falls from 1 by the factor e in each time constant. */
inline double decay (double time, double timeConstant)
{
    return std::exp (-time / timeConstant);
}

} // namespace Orvane::Demo
