#include "packs/ExpansionPackArchive.h"

#include <cstdio>

/** Installs the pack files that it is given for the instrument "Demo", one after another, in the user folders of the
    environment that it was started in. It says "ready" before the first, and then the message of each install, each
    on a line of its own. The tests run it in a process of its own, to race with it or to kill it.
*/
int main (int argc, char** argv)
{
    std::puts ("ready");
    std::fflush (stdout);

    for (auto i = 1; i < argc; ++i)
    {
        const auto source = juce::File (juce::String::fromUTF8 (argv[i]));
        std::puts (Orvane::ExpansionPackArchive::installPack (source, "Demo", false).message.toRawUTF8());
        std::fflush (stdout);
    }

    return 0;
}
