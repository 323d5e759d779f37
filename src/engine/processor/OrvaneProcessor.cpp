/*
 * Connects the host's calls to the project, the parameters and the sound engine. The processor
 * works with two locks: projectLock guards the project, processLock the engine and what a block
 * uses. Where prepareToPlay needs both, projectLock comes first, and other code has to keep that
 * order to avoid a deadlock. A block gathers its MIDI, pushes the parameters and renders, unless a
 * ScopedSilence is alive, in which case it outputs zeros.
 */
#include "engine/processor/OrvaneProcessor.h"

#include "engine/sampler/SoundEngine.h"
#include "model/records/Ids.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{
namespace
{

constexpr auto unnamedInstrumentName = "Quindo Orvane";
constexpr int deferredWorkIntervalMs = 50;
constexpr double fastestBpm = 1.0e6;

// The constructor and the destructor both use this list, so exactly the listeners that were added
// are removed.
juce::StringArray getWatchedParameterIds()
{
    juce::StringArray ids { ParamId::tune.toString() };

    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
        ids.add (EffectSectionTable::getBypassParameterId (section));

    return ids;
}

/** JUCE 8's parameter state keeps a listener list for each parameter, which allocates the first time that it calls
    its listeners. Here that happens at once, rather than in the first block in which the host moves the parameter.
    The value stays as it is. */
void callListenersOnce (juce::AudioProcessorParameter& parameter)
{
    parameter.sendValueChangedMessageToListeners (parameter.getValue());
}

/** A wheel that returns to rest during a load must not leave the new sound out of tune. */
void followPitchWheel (SoundEngine& engine, const juce::MidiBuffer& midi)
{
    for (const auto event : midi)
        if (const auto message = event.getMessage(); message.isPitchWheel())
            engine.handleMidiEvent (message);
}

} // namespace

OrvaneProcessor::OrvaneProcessor (const juce::File& moduleToSearchFrom)
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      moduleFile (moduleToSearchFrom),
      parameters (*this, nullptr, Id::Parameters, createParameterLayout()),
      engine (std::make_unique<SoundEngine> (project.getSamplePool(), project.getZoneMap())),
      deferredWork (deferredWorkIntervalMs, [this] { handleDeferredWork(); })
{
    for (const auto& id : getWatchedParameterIds())
    {
        parameters.addParameterListener (id, this);
        callListenersOnce (*parameters.getParameter (id));
    }

    // The capture holds the parameter's address, so the search by ID happens once and each call
    // reads the present tune.
    engine->setTuneProvider ([tune = &hostParameters[ParamId::tune]] { return tune->get(); });
}

OrvaneProcessor::~OrvaneProcessor()
{
    for (const auto& id : getWatchedParameterIds())
        parameters.removeParameterListener (id, this);
}

const juce::String OrvaneProcessor::getName() const
{
    const juce::ScopedLock lock (projectLock);
    const auto& name = project.getName();
    // Placeholder names count as no name. The returned string is made while the lock is still
    // held.
    return name.isEmpty() || name == ProjectStore::untitledProjectName || name == "Untitled" ? unnamedInstrumentName
                                                                                             : name;
}

bool OrvaneProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();
}

void OrvaneProcessor::prepareToPlay (double sampleRate, int maxBlockSize)
{
    ensureProgramLoaded();

    // The limits come before the casts, since -1 would turn into 4294967295 as an unsigned number.
    const juce::dsp::ProcessSpec spec { sampleRate, static_cast<juce::uint32> (std::max (0, maxBlockSize)),
                                        static_cast<juce::uint32> (std::max (1, getTotalNumOutputChannels())) };
    {
        const juce::ScopedLock lock (projectLock);
        mixAnalyser.prepare (spec);
        vocalTemplate.prepare (spec);
        vocalTemplate.setProject (&project.getParameters(), &project.getUiLayout().widgets);

        const juce::ScopedLock blockLock (processLock);
        engine->prepareToPlay (sampleRate, maxBlockSize);
        demoPlayer.setSampleRate (sampleRate);
        // Pushed after the engine is prepared and before processLock is released, so the first
        // block starts from the present values.
        pushParametersToEngine();
    }

    blockMayLoadBundle = true;
    reportLatency();
}

void OrvaneProcessor::releaseResources()
{
    const juce::ScopedLock lock (processLock);
    engine->reset();
}

void OrvaneProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;

    if (! projectLoaded)
        loadBundleFromBlock();

    // The plain read spares most blocks the exchange. The announcement stays ahead of processLock
    // because listeners run inside it.
    if (blockAnnouncesParameters && blockAnnouncesParameters.exchange (false))
        hostParameters.announceChanges();

    const auto tempo = readHostTempo();
    const juce::ScopedLock lock (processLock);
    // Without a usable tempo the last one holds: after 128 and then nothing, the delay still
    // follows 128.
    hostBpm = tempo.value_or (hostBpm);

    // While a load keeps blocks silent, the demo waits for it rather than playing on into the silence.
    auto& events = blockMidi.collect (midi, silenced ? nullptr : &demoPlayer, buffer.getNumSamples());

    if (silenced)
    {
        // Apart from wheel movements, the events of a silent block are dropped.
        followPitchWheel (*engine, events);
        buffer.clear();
        return;
    }

    pushParametersToEngine();
    engine->processBlock (buffer, events);
}

std::optional<float> OrvaneProcessor::readHostTempo() const
{
    // Each step may yield nothing, and a NaN tempo fails the comparison. The upper limit applies
    // before the narrowing, so even an infinite tempo becomes a finite float.
    if (const auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto bpm = position->getBpm(); bpm.hasValue() && *bpm > DelayDivisions::slowestBpm)
                return static_cast<float> (std::min (*bpm, fastestBpm));

    return std::nullopt;
}

OrvaneProcessor::ScopedSilence::ScopedSilence (OrvaneProcessor& processor) : owner (processor)
{
    // Waits for a running block, then raises the flag and stops the voices in one step. The lock
    // is released at the end of the constructor, so blocks keep running, silently, during the
    // scope.
    const juce::ScopedLock lock (owner.processLock);
    owner.silenced = true;
    owner.engine->stopAllVoices();
}

OrvaneProcessor::ScopedSilence::~ScopedSilence()
{
    const juce::ScopedLock lock (owner.processLock);
    // This is a flag and not a count, so scopes must not overlap: the first to end would let the
    // sound back in.
    owner.silenced = false;
}

} // namespace Orvane
