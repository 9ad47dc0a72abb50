// Pexaro: drives the pointer, the keys and the windows from a gamepad.
#include <windows.h>

#include "gamepad/startup.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*arguments*/, int /*show*/) {
    pexaro::Main();
    return 0;
}
