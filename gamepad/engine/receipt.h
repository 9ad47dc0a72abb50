// Tells, without waiting, whether a window has got round to the requests that were posted to it.
#pragma once

#include <windows.h>

namespace pexaro {

// Call it after the requests. Only the latest receipt is followed, and it arrives through the message loop.
void AskForReceipt(HWND window);

bool AwaitsReceipt(HWND window);

}  // namespace pexaro
