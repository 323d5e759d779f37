#pragma once

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>

/** What every sampler is measured on: 64 keys held on one long stereo sample. */
namespace Orvane::Benchmarks::Workload
{

inline constexpr double hostRate = 48000.0, fileRate = 44100.0;
inline constexpr int blockSize = 256;
inline constexpr int numVoices = 64, lowestKey = 32, rootKey = 60;

/** The blocks of one repeat. The sample lasts that long on the highest key. */
inline constexpr int numBlocks = 400;

using Process = std::function<void (juce::AudioBuffer<float>&, juce::MidiBuffer&)>;

const juce::AudioBuffer<float>& getSample();

/** Note-ons for the first keys of the workload. */
juce::MidiBuffer pressKeys (int count = numVoices);

/** Plays the MIDI, and enough blocks after it for the notes to fade in. Returns the last one's peak. */
float warmUp (const Process& process, juce::MidiBuffer midi);

/** Times one stereo block without MIDI per iteration. */
void timeBlocks (benchmark::State& state, const Process& process);

/** Ends the run with the message unless the condition holds: a sampler that fell silent would look fast. */
void require (bool condition, const char* message);

} // namespace Orvane::Benchmarks::Workload

/** Registers a benchmark whose iterations are the blocks of one repeat. */
#define ORVANE_BLOCK_BENCHMARK(function) BENCHMARK (function)->Iterations (Orvane::Benchmarks::Workload::numBlocks)
