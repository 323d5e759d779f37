#include "engine/sampler/Interpolation.h"

#if defined(__SSE2__) || defined(_M_X64)
    #define ORVANE_HAS_SSE2 1
    #include <emmintrin.h>
#else
    #define ORVANE_HAS_SSE2 0
#endif

namespace Orvane::Interpolation
{
namespace
{

void readSingly (const float* frames, Phase phase, Phase step, float* output, int count) noexcept
{
    for (int i = 0; i < count; ++i, phase += step)
        output[i] = between (frames[getFrame (phase)], frames[getFrame (phase) + 1], phase);
}

#if ORVANE_HAS_SSE2

/** The frames at two places, each followed by its neighbour: one 64-bit load fetches both. */
__m128 loadPairs (const float* frames, Phase first, Phase second) noexcept
{
    const auto pairAt = [frames] (Phase phase) { return reinterpret_cast<const __m64*> (frames + getFrame (phase)); };
    const auto low = _mm_castsi128_ps (_mm_loadl_epi64 (reinterpret_cast<const __m128i*> (pairAt (first))));
    return _mm_loadh_pi (low, pairAt (second));
}

/** readSingly, four values at a time and with the same results. Returns how many it wrote. */
int readInFours (const float* frames, Phase phase, Phase step, float* output, int count) noexcept
{
    // The lanes hold only the phases' lower halves: their overflow is the carry into the next frame.
    auto fractions = _mm_setr_epi32 (static_cast<int> (phase), static_cast<int> (phase + step),
                                     static_cast<int> (phase + 2 * step), static_cast<int> (phase + 3 * step));
    const auto fractionStep = _mm_set1_epi32 (static_cast<int> (4 * step));
    int done = 0;

    for (; done + 4 <= count; done += 4, phase += 4 * step)
    {
        const auto firstPairs = loadPairs (frames, phase, phase + step);
        const auto lastPairs = loadPairs (frames, phase + 2 * step, phase + 3 * step);
        const auto here = _mm_shuffle_ps (firstPairs, lastPairs, _MM_SHUFFLE (2, 0, 2, 0));
        const auto next = _mm_shuffle_ps (firstPairs, lastPairs, _MM_SHUFFLE (3, 1, 3, 1));
        const auto share =
            _mm_mul_ps (_mm_cvtepi32_ps (_mm_srli_epi32 (fractions, droppedBits)), _mm_set1_ps (fractionScale));

        _mm_storeu_ps (output + done, _mm_add_ps (here, _mm_mul_ps (_mm_sub_ps (next, here), share)));
        fractions = _mm_add_epi32 (fractions, fractionStep);
    }

    return done;
}

#endif

} // namespace

void read (const float* frames, Phase phase, Phase step, float* output, int count) noexcept
{
#if ORVANE_HAS_SSE2
    const auto done = readInFours (frames, phase, step, output, count);
#else
    const auto done = 0;
#endif

    readSingly (frames, phase + done * step, step, output + done, count - done);
}

} // namespace Orvane::Interpolation
