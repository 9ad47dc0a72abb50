#include "shared/input_desktop.h"

#include <windows.h>

#include <array>

#include "platform/handles.h"
#include "platform/text.h"

namespace shared {

std::string InputDesktopName() {
    const platform::UniqueDesktop desktop(OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS));
    std::array<wchar_t, 34> name{};
    if (!desktop || !GetUserObjectInformationW(desktop.get(), UOI_NAME, name.data(), sizeof name, nullptr)) {
        return {};
    }
    return platform::Narrow(name.data());
}

}  // namespace shared
