/*
 * Decodes an audio file whole and moves its buffer into a zone, turning a rejected file into an
 * exception.
 */
#include "model/files/SafeAudio.h"
#include "Sounds.h"

namespace Orvane::Demo
{

Zone readRecording (const juce::File& file, const Mapping& mapping)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    auto decoded = SafeAudio::read (formats, file);

    if (! decoded)
        throw std::runtime_error ("Cannot read " + file.getFullPathName().toStdString()
                                  + ": it is no WAV, AIFF or FLAC file, or it is empty, cut short or too large");

    Zone zone { file.getFileNameWithoutExtension(), std::move (decoded->buffer), mapping };
    // Replaces the default of 44100 Hz, which holds for synthesised audio only.
    zone.sampleRate = decoded->sampleRate;
    return zone;
}

} // namespace Orvane::Demo
