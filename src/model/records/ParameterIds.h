/*
 * Defines the property names of the tree that holds the parameter values, each a juce::Identifier
 * whose text is its own C++ name. Stored trees know a value by that text, and so does the host for
 * the first groups, so a rename here cuts the link to values saved under the old name. The groups
 * share one namespace, so no two of them can use the same name.
 */
#pragma once

#include <juce_core/juce_core.h>

/** The keys of the "Parameters" tree. Those of the first two groups are also the IDs of host parameters. */
namespace Orvane::ParamId
{

// ORVANE_PARAMETER_ID (attack) makes ParamId::attack with the text "attack". JUCE keeps the texts
// of identifiers in a pool, so comparing two of them compares pointers, not characters. Using
// these constants also spares the search of the pool that making an Identifier from text needs at
// each lookup. The macro is undefined at the end of the header, which keeps it out of the sources
// that include it.
#define ORVANE_PARAMETER_ID(name)                                                                                      \
    inline const juce::Identifier name                                                                                 \
    {                                                                                                                  \
        #name                                                                                                          \
    }

// Sound
ORVANE_PARAMETER_ID (masterVolume);
ORVANE_PARAMETER_ID (masterPan);
ORVANE_PARAMETER_ID (attack);
ORVANE_PARAMETER_ID (decay);
ORVANE_PARAMETER_ID (sustain);
ORVANE_PARAMETER_ID (release);
ORVANE_PARAMETER_ID (tune);
ORVANE_PARAMETER_ID (lowPassFreq);
ORVANE_PARAMETER_ID (highPassFreq);
ORVANE_PARAMETER_ID (resonance);
// A separate property from reverbAmount and ktReverbMix further down: setting one leaves the other
// two as they are.
ORVANE_PARAMETER_ID (reverbMix);
ORVANE_PARAMETER_ID (reverbSize);
ORVANE_PARAMETER_ID (delayMix);
ORVANE_PARAMETER_ID (delayTime);
ORVANE_PARAMETER_ID (delayFeedback);
ORVANE_PARAMETER_ID (chorusMix);
ORVANE_PARAMETER_ID (chorusRate);
ORVANE_PARAMETER_ID (phaserMix);
ORVANE_PARAMETER_ID (phaserRate);
ORVANE_PARAMETER_ID (flangerMix);
ORVANE_PARAMETER_ID (flangerRate);
ORVANE_PARAMETER_ID (saturation);
ORVANE_PARAMETER_ID (limiterThresh);
ORVANE_PARAMETER_ID (glideTime);
ORVANE_PARAMETER_ID (eqLow);
ORVANE_PARAMETER_ID (eqMid);
ORVANE_PARAMETER_ID (eqHigh);
ORVANE_PARAMETER_ID (eqLowFreq);
ORVANE_PARAMETER_ID (eqMidFreq);
ORVANE_PARAMETER_ID (eqHighFreq);
ORVANE_PARAMETER_ID (eqLowQ);
ORVANE_PARAMETER_ID (eqMidQ);
ORVANE_PARAMETER_ID (eqHighQ);
ORVANE_PARAMETER_ID (compThreshold);
ORVANE_PARAMETER_ID (compRatio);
ORVANE_PARAMETER_ID (compAttack);
ORVANE_PARAMETER_ID (compRelease);
ORVANE_PARAMETER_ID (compMakeup);
ORVANE_PARAMETER_ID (compMix);
ORVANE_PARAMETER_ID (stereoWidth);
ORVANE_PARAMETER_ID (autotuneAmount);
ORVANE_PARAMETER_ID (autotuneSpeed);
ORVANE_PARAMETER_ID (autotuneKey);
ORVANE_PARAMETER_ID (autotuneScale);
ORVANE_PARAMETER_ID (autotuneMode);
ORVANE_PARAMETER_ID (playMode);
ORVANE_PARAMETER_ID (processProfile);
ORVANE_PARAMETER_ID (presetIndex);

// Section switches
ORVANE_PARAMETER_ID (bypassAdsr);
ORVANE_PARAMETER_ID (bypassOutput);
ORVANE_PARAMETER_ID (bypassReverb);
ORVANE_PARAMETER_ID (bypassDelay);
ORVANE_PARAMETER_ID (bypassChorus);
ORVANE_PARAMETER_ID (bypassPhaser);
ORVANE_PARAMETER_ID (bypassFlanger);
ORVANE_PARAMETER_ID (bypassSaturation);
ORVANE_PARAMETER_ID (bypassFilter);
ORVANE_PARAMETER_ID (bypassEq);
ORVANE_PARAMETER_ID (bypassCompressor);
ORVANE_PARAMETER_ID (bypassStereo);
ORVANE_PARAMETER_ID (bypassPortamento);
ORVANE_PARAMETER_ID (bypassAutotune);

// Kept in the tree only
ORVANE_PARAMETER_ID (delaySync);
ORVANE_PARAMETER_ID (delaySyncDiv);
ORVANE_PARAMETER_ID (projectBpm);
ORVANE_PARAMETER_ID (playModeSlots);
ORVANE_PARAMETER_ID (maxVoices);
ORVANE_PARAMETER_ID (timeStretch);
ORVANE_PARAMETER_ID (expansionPresetIndex);

// Found in older trees
ORVANE_PARAMETER_ID (outputGain);

// The vocal template, apart from its tone bands
ORVANE_PARAMETER_ID (processTemplate);
ORVANE_PARAMETER_ID (processDspActive);
ORVANE_PARAMETER_ID (presence);
ORVANE_PARAMETER_ID (air);
ORVANE_PARAMETER_ID (reverbAmount);
ORVANE_PARAMETER_ID (delayAmount);
ORVANE_PARAMETER_ID (compressor);
// The prefix is part of the stored text, so a value saved as outputGain is not found under this
// key, nor the other way round.
ORVANE_PARAMETER_ID (ktOutputGain);
ORVANE_PARAMETER_ID (hpfHz);
ORVANE_PARAMETER_ID (mudCutDb);
ORVANE_PARAMETER_ID (boxCutDb);
ORVANE_PARAMETER_ID (harshCutDb);
ORVANE_PARAMETER_ID (presenceBoostDb);
ORVANE_PARAMETER_ID (airBoostDb);
ORVANE_PARAMETER_ID (ktReverbMix);
ORVANE_PARAMETER_ID (ktReverbSize);
ORVANE_PARAMETER_ID (ktReverbDamping);
ORVANE_PARAMETER_ID (ktReverbPredelayMs);
ORVANE_PARAMETER_ID (ktDelayMix);
ORVANE_PARAMETER_ID (ktDelayTimeMs);
ORVANE_PARAMETER_ID (ktDelayFeedback);
// A key of its own, apart from limiterThresh in the first group.
ORVANE_PARAMETER_ID (peakLimitThresh);
ORVANE_PARAMETER_ID (peakLimitCeil);

#undef ORVANE_PARAMETER_ID

} // namespace Orvane::ParamId
