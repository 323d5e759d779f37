#include "Fuzzer.h"
#include "support/Sandbox.h"
#include "XmlMutator.h"

#include <juce_events/juce_events.h>

// What libFuzzer, which has the main function, calls and offers.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const char* data, size_t size);
extern "C" size_t LLVMFuzzerCustomMutator (char* data, size_t size, size_t maxSize, unsigned seed);
extern "C" size_t LLVMFuzzerMutate (char* data, size_t size, size_t maxSize);

namespace
{

using namespace Orvane::Testing;

struct Program
{
    Sandbox sandbox;
    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<Fuzzer> fuzzer = Fuzzer::create();
};

/** Never destroyed: libFuzzer ends with exit(), by when JUCE's own statics may have gone. */
Program* program = nullptr;

} // namespace

/** Writes the seeds beside the program, into a folder named like it with the extension ".seeds". */
int LLVMFuzzerInitialize (int*, char***)
{
    program = new Program;

    const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).withFileExtension ("seeds");
    auto number = 0;

    for (const auto& seed : program->fuzzer->makeSeeds())
        writeBinaryFile (folder.getChildFile (juce::String (++number)), seed);

    return 0;
}

int LLVMFuzzerTestOneInput (const char* data, size_t size)
{
    program->fuzzer->run ({ data, size });
    return 0;
}

size_t LLVMFuzzerCustomMutator (char* data, size_t size, size_t maxSize, unsigned seed)
{
    juce::Random random (seed);
    std::string text (data, size);

    if (random.nextBool() && mutateXml (text, random) && text.size() <= maxSize)
        return text.copy (data, maxSize);

    return LLVMFuzzerMutate (data, size, maxSize);
}
