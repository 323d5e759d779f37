/*
 * Marks the thread's windows for redrawing 30 times a second, but only once Wine is detected.
 */
#include "host/WineRepainter.h"

#if JUCE_WINDOWS
    #include <windows.h>
#endif

namespace Orvane::Host
{

WineRepainter::WineRepainter()
{
#if JUCE_WINDOWS
    // Wine's ntdll exports this function and that of Windows does not.
    if (GetProcAddress (GetModuleHandleW (L"ntdll.dll"), "wine_get_version") != nullptr)
        startTimerHz (30);
#endif
}

WineRepainter::~WineRepainter()
{
    stopTimer();
}

void WineRepainter::timerCallback()
{
#if JUCE_WINDOWS
    const auto redraw = [] (HWND window, LPARAM) -> BOOL
    {
        RedrawWindow (window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        // TRUE continues to the next window.
        return TRUE;
    };

    EnumThreadWindows (GetCurrentThreadId(), redraw, 0);
#endif
}

} // namespace Orvane::Host
