#include "gamepad/startup.h"

#include "forms/message_loop.h"
#include "gamepad/state.h"
#include "gamepad/windows/settings_window.h"
#include "platform/application.h"
#include "platform/launch.h"
#include "platform/text.h"
#include "platform/window_info.h"
#include "shared/captions.h"
#include "shared/input_desktop.h"

namespace pexaro {

Startup DecideStartup(std::string_view arguments, std::string_view inputDesktop) {
    if (arguments.empty()) {
        return Startup::RestartElevated;
    }
    std::string word = platform::ToLower(arguments.substr(0, arguments.find(' ')));
    std::erase_if(word, [](char letter) { return letter == '/' || letter == '-'; });
    if (platform::Contains(word, "uac")) {
        return platform::EqualsIgnoringCase(inputDesktop, "Winlogon") ? Startup::Run : Startup::End;
    }
    return platform::Contains(word, "runas") ? Startup::Run : Startup::End;
}

void Main() {
    if (platform::FindTopLevelWindow(forms::FormWindowClass, shared::kGamepadSettingsCaption)) {
        return;
    }
    modMain().StartupDesktopName = shared::InputDesktopName();
    const Startup startup = DecideStartup(platform::CommandArguments(), modMain().StartupDesktopName);
    if (startup == Startup::RestartElevated) {
        const platform::ShellThread shellThread;
        platform::ShellExecuteVerb("runas", platform::ProgramPath(), "runas", platform::CurrentDirectory(),
                                   SW_SHOWNORMAL);
    } else if (startup == Startup::Run) {
        frmSettings& settings = frmSettings::Get();
        settings.Show();
        forms::RunWhileLoaded(settings);
        forms::Form::UnloadAll();
    }
}

}  // namespace pexaro
