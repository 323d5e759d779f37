/*
 * Runs the listening and applying phases and decides for each block whether the chain alters the
 * audio. The Parameters tree is the link between the two: an analysis writes its mix there, and
 * process reads it back for the next block that plays. Phases are timed by counting the samples of
 * processed blocks, so time stands still when no blocks arrive. An applied mix is heard from the
 * applying phase on.
 */
#include "engine/mix/VocalTemplateProcessor.h"

#include "engine/dsp/SampleRate.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{
namespace
{

constexpr auto listeningSeconds = 2.5, applyingSeconds = 0.6;
constexpr auto outputGainDbAfterAnalysis = 16.0f, sendAfterAnalysis = 0.3f;

} // namespace

void VocalTemplateProcessor::setProject (juce::ValueTree* parameters, const Widgets* widgets) noexcept
{
    // Neither is owned. Both must outlive their use here, or be replaced by another call.
    parametersTree = parameters;
    layoutWidgets = widgets;
}

void VocalTemplateProcessor::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    analyser.prepare (spec);
    chain.prepare (spec);
    reset();
    // Can only switch it on. With a tree, process takes the tree's value again at the next block.
    dspActive = dspActive || readBool (getTree(), ParamId::processDspActive);
}

void VocalTemplateProcessor::reset()
{
    goIdle();
    analyser.reset();
}

void VocalTemplateProcessor::process (juce::AudioBuffer<float>& buffer)
{
    if (parametersTree != nullptr)
        dspActive = readBool (*parametersTree, ParamId::processDspActive);

    // Comes before the chain, which changes the buffer in place, so that the analyser hears the
    // unprocessed voice.
    if (dspActive || analyser.isListening())
        analyser.process (buffer);

    if (dspActive && phase != Phase::listening)
    {
        chain.setSettings (getCurrentSettings());
        chain.process (buffer);
    }
    else
    {
        chain.processMeterOnly (buffer);
    }

    // With 512-sample blocks at 44100 Hz the 216th block uses up the 110250 samples of listening.
    // The whole block then counts for applying too, which starts at about 0.02.
    if (dspActive && phase == Phase::listening)
        goOnListening (buffer.getNumSamples());

    // The block that ends the listening already counts as applying.
    if (dspActive && phase == Phase::applying && countDown (buffer.getNumSamples()))
        finishApplying();
}

void VocalTemplateProcessor::startListening()
{
    if (parametersTree == nullptr)
        return;

    // The tree needs the switch as well as the member, because process overwrites the member from
    // the tree.
    writeFloat (ParamId::processDspActive, 1.0f);
    dspActive = true;

    const auto texts = getStatusTexts();
    analyser.startListening();
    enterPhase (Phase::listening,
                analyser.getSmoothedRms() > VocalAnalyser::silenceRms ? texts.listening : texts.waiting);
}

void VocalTemplateProcessor::goOnListening (int numSamples)
{
    if (countDown (numSamples))
    {
        analyser.stopListening();
        applySettings (analyser.suggestSettings (0.0f), true);
        enterPhase (Phase::applying, getStatusTexts().applying);
        // countDown has just left it at 1, the end of the listening.
        progress = 0.0f;
    }
    else
    {
        statusText = formatListeningText (getStatusTexts(), analyser.getFrameCount());
    }
}

void VocalTemplateProcessor::finishApplying()
{
    // Goes idle before the callback, so that a listener asking for the phase sees idle.
    goIdle();
    progress = 0.0f;

    if (onSettingsApplied)
        onSettingsApplied();
}

void VocalTemplateProcessor::enterPhase (Phase next, const juce::String& text)
{
    const auto seconds = next == Phase::listening ? listeningSeconds : applyingSeconds;

    phase = next;
    statusText = text;
    // At least one sample, because countDown divides by samplesInPhase. Applying lasts 26460
    // samples at 44100 Hz.
    samplesRemaining = samplesInPhase = std::max (1, static_cast<int> (std::lround (seconds * sampleRate)));
}

void VocalTemplateProcessor::goIdle()
{
    phase = Phase::idle;
    statusText = {};
    samplesRemaining = 0;
}

bool VocalTemplateProcessor::countDown (int numSamples) noexcept
{
    // Stops at 0 when the block is longer than the rest, which keeps the progress from passing 1.
    samplesRemaining = std::max (0, samplesRemaining - numSamples);
    progress = 1.0f - static_cast<float> (samplesRemaining) / static_cast<float> (samplesInPhase);
    return samplesRemaining == 0;
}

void VocalTemplateProcessor::applyDefaultSettings()
{
    if (parametersTree == nullptr)
        return;

    // This already calls onSettingsApplied, with the old phase still in place. The call below
    // follows once the phase is idle.
    applySettings (VocalTemplateEngine::getDefaultSettings(), true);
    goIdle();

    if (onSettingsApplied)
        onSettingsApplied();
}

void VocalTemplateProcessor::applySettings (const MixSettings& settings, bool fromAnalysis)
{
    writeDetails (getTree(), settings);
    writeFloat (ParamId::presence, settings.presence);
    writeFloat (ParamId::air, settings.air);
    writeFloat (ParamId::reverbAmount, fromAnalysis ? sendAfterAnalysis : settings.reverbAmount);
    writeFloat (ParamId::delayAmount, fromAnalysis ? sendAfterAnalysis : settings.delayAmount);
    writeFloat (ParamId::ktOutputGain, fromAnalysis ? outputGainDbAfterAnalysis : settings.outputGainDb);

    if (fromAnalysis)
        writeFloat (ParamId::compressor, 0.0f);

    writeFloat (ParamId::processDspActive, 1.0f);
    dspActive = true;

    if (onSettingsApplied)
        onSettingsApplied();
}

} // namespace Orvane
