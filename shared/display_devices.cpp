// The members of Screen that ask about display devices and not about monitors.
#include "platform/application.h"
#include "shared/screen.h"

namespace shared {

std::vector<DISPLAY_DEVICEA> Screen::DisplayDevices() {
    std::vector<DISPLAY_DEVICEA> devices;
    for (DWORD index = 0;; ++index) {
        DISPLAY_DEVICEA device{};
        device.cb = sizeof device;
        if (!EnumDisplayDevicesA(nullptr, index, &device, 0)) {
            return devices;
        }
        if (device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) {
            devices.resize(index);
            devices.push_back(device);
        }
    }
}

std::string Screen::PrimaryDeviceName() {
    for (const DISPLAY_DEVICEA& device : DisplayDevices()) {
        if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) {
            return {device.DeviceName, sizeof device.DeviceName};
        }
    }
    return {};
}

void Screen::ShowDisplaySettings() {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    const auto line = [](const char* label, DWORD value) { return label + std::to_string(value) + "\r\n"; };
    platform::ShowMessage(
        line("Bits Per Pixel: ", mode.dmBitsPerPel) + line("Width (Pixels): ", mode.dmPelsWidth) +
        line("Height (Pixels):", mode.dmPelsHeight) + line("Display Freq.:  ", mode.dmDisplayFrequency));
}

}  // namespace shared
