// Tolvane: the taskbar and the start menu.
#include <windows.h>

#include "forms/message_loop.h"
#include "platform/application.h"
#include "shell/taskbar/taskbar.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*arguments*/, int /*show*/) {
    if (!tolvane::frmTask::Initialize()) {
        return 0;
    }
    const platform::ShellThread shellThread;
    tolvane::frmTask& taskbar = tolvane::frmTask::Get();
    taskbar.Show();
    forms::RunWhileLoaded(taskbar);
    forms::Form::UnloadAll();
    return 0;
}
