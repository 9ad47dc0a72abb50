#include "gamepad/input/poller.h"

#include <algorithm>
#include <optional>

#include "shared/input_desktop.h"

namespace pexaro {
namespace {

// 64 bits, so that every stored bound can be negated.
bool Between(std::int64_t low, SHORT value, std::int64_t high) {
    return low < value && value < high;
}

struct Diagonal {
    Button changed, held, result;
};

// The first row that fits holds.
constexpr std::array kDiagonals{
    Diagonal{Button::Up, Button::Left, Button::NW},   Diagonal{Button::Up, Button::Right, Button::NE},
    Diagonal{Button::Down, Button::Left, Button::SW}, Diagonal{Button::Down, Button::Right, Button::SE},
    Diagonal{Button::Left, Button::Up, Button::NW},   Diagonal{Button::Left, Button::Down, Button::SW},
    Diagonal{Button::Right, Button::Up, Button::NE},  Diagonal{Button::Right, Button::Down, Button::SE},
};

std::optional<Button> DiagonalOf(Button changed, WORD held) {
    for (const Diagonal& diagonal : kDiagonals) {
        if (diagonal.changed == changed && (held & kButtons[IndexOf(diagonal.held)].bit)) {
            return diagonal.result;
        }
    }
    return std::nullopt;
}

std::string_view BatteryTypeText(BYTE type) {
    switch (type) {
        case BATTERY_TYPE_DISCONNECTED:
            return "Estimating";
        case BATTERY_TYPE_WIRED:
            return "Wired";
        case BATTERY_TYPE_ALKALINE:
            return "Alkaline";
        case BATTERY_TYPE_NIMH:
            return "Rechargeable";
        case BATTERY_TYPE_UNKNOWN:
            return "Charging";
        default:
            return {};
    }
}

struct BatteryLevel {
    std::string_view suffix;
    int percent;
};

constexpr std::array<BatteryLevel, 4> kBatteryLevels{{{"...", 1}, {" Low", 33}, {" Good", 66}, {" Full", 100}}};

}  // namespace

clsXInput::clsXInput(SharedState& state, Pad& pad) : state_(state), pad_(pad) {
    tmrInputState->Tick += [this] { Poll(); };
    tmrBatteryState->Tick += [this] { CheckBattery(); };
    tmrInputState->EnableTimer(1);
    tmrBatteryState->EnableTimer(1000);
}

void clsXInput::Stop() {
    tmrInputState->Disable();
    tmrBatteryState->Disable();
}

bool clsXInput::IsOnDesk() const {
    return shared::InputDesktopName() == state_.StartupDesktopName;
}

void clsXInput::Poll() {
    if (state_.OverlayActive) {
        return;
    }
    XINPUT_STATE reading{};
    const DWORD result = pad_.ReadPadState(reading);
    if (result == ERROR_DEVICE_NOT_CONNECTED) {
        if (std::exchange(DevicePresent, false)) {
            OnDeviceDisconnected();
        }
        ResetPadState();
    }
    if (result != ERROR_SUCCESS) {
        return;
    }
    if (!std::exchange(DevicePresent, true)) {
        OnDeviceConnected();
    }
    // Disabling the pad should have this effect, but Windows 10 no longer promises it.
    if (!onDesk_) {
        reading.Gamepad = {};
    }

    for (const Side side : kSides) {
        ApplyDeadZone(side, reading.Gamepad);
        PollStick(side, reading.Gamepad);
    }
    for (const Side side : kSides) {
        PollTrigger(side, reading.Gamepad);
    }
    // The stick and trigger handlers have seen the previous values; the button handlers see the new ones.
    state_.PadState = reading;
    PollButtons(reading.Gamepad.wButtons);
}

void clsXInput::ApplyDeadZone(Side side, XINPUT_GAMEPAD& reading) const {
    const auto filter = [](SHORT& axis, std::int32_t low, std::int32_t high) {
        axis = std::max<SHORT>(axis, -kAxisMax);
        if (Between(low, axis, high)) {
            axis = 0;
        }
    };
    const SideFields& fields = FieldsOf(side);
    const DeadZoneBounds& bounds = state_.DeadZoneBounds;
    filter(reading.*fields.x, bounds.*fields.left, bounds.*fields.right);
    filter(reading.*fields.y, bounds.*fields.down, bounds.*fields.up);
}

void clsXInput::PollStick(Side side, XINPUT_GAMEPAD& reading) {
    const SideFields& fields = FieldsOf(side);
    XINPUT_GAMEPAD& known = state_.PadState.Gamepad;
    SHORT& x = reading.*fields.x;
    SHORT& y = reading.*fields.y;
    if (x == known.*fields.x && y == known.*fields.y) {
        return;
    }
    if (side == Side::Left) {
        // Lets the left stick's lower bounds be given as positive distances too.
        const DeadZoneBounds& bounds = state_.DeadZoneBounds;
        if (Between(-std::int64_t{bounds.LThumbLeft}, x, bounds.LThumbRight)) {
            x = known.sThumbLX = 0;
        }
        if (Between(-std::int64_t{bounds.LThumbDown}, y, bounds.LThumbUp)) {
            y = known.sThumbLY = 0;
        }
    }

    state_.ModifierUsed = state_.ModifierHeld;
    OnThumbChange(side, x, y);
    const bool dead = IsStickInDeadZone(side, x, y);
    if (dead != std::exchange(ThumbWasDead[IndexOf(side)], dead)) {
        (dead ? OnThumbDead : OnThumbAlive)(side, x, y);
    }
}

bool clsXInput::IsStickInDeadZone(Side side, SHORT x, SHORT y) {
    const SideFields& fields = FieldsOf(side);
    const DeadZoneBounds& bounds = state_.DeadZoneBounds;
    const bool dead = Between(bounds.*fields.left, x, bounds.*fields.right) &&
                      Between(bounds.*fields.down, y, bounds.*fields.up);
    if (dead) {
        state_.PadState.Gamepad.*fields.x = 0;
        state_.PadState.Gamepad.*fields.y = 0;
        state_.*fields.vector = {};
    }
    return state_.*fields.dead = dead;
}

void clsXInput::PollTrigger(Side side, const XINPUT_GAMEPAD& reading) {
    const BYTE value = reading.*FieldsOf(side).trigger;
    const BYTE known = state_.PadState.Gamepad.*FieldsOf(side).trigger;
    if (value != known) {
        (value < known ? OnTriggerUp : OnTriggerDown)(side, value);
        OnTriggerChange(side, value);
    }
}

void clsXInput::PollButtons(WORD held) {
    for (size_t index = 0; index < kButtons.size() && tmrInputState->Enabled(); ++index) {
        const bool down = held & kButtons[index].bit;
        if (down == std::exchange(ButtonPressed[index], down)) {
            continue;
        }
        const auto button = static_cast<Button>(index);
        RaiseButton(button, down);
        if (const std::optional<Button> diagonal = DiagonalOf(button, held)) {
            RaiseButton(*diagonal, down);
        }
    }
}

void clsXInput::RaiseButton(Button button, bool down) {
    if (down && button != Button::Back) {
        state_.ModifierUsed = state_.ModifierHeld;
    }
    (down ? OnButtonDown : OnButtonUp)(button);
}

void clsXInput::ResetPadState() {
    state_.CenterSticks();
    const WORD buttons = state_.PadState.Gamepad.wButtons;
    state_.PadState.Gamepad = {};
    state_.PadState.Gamepad.wButtons = buttons;
}

void clsXInput::CheckBattery() {
    XINPUT_BATTERY_INFORMATION battery{};
    const DWORD result = pad_.ReadBattery(battery);
    std::string text;
    int percent = 0;
    if (result == ERROR_SUCCESS) {
        text = BatteryTypeText(battery.BatteryType);
        if (battery.BatteryLevel < kBatteryLevels.size()) {
            text += kBatteryLevels[battery.BatteryLevel].suffix;
            percent = kBatteryLevels[battery.BatteryLevel].percent;
        }
    } else if (result == ERROR_DEVICE_NOT_CONNECTED) {
        text = "Disconnected";
    }
    if (text != LastBatteryText) {
        LastBatteryText = text;
        OnBatteryChange(text, percent);
    }
    onDesk_ = IsOnDesk();
    pad_.Enable(onDesk_);
}

}  // namespace pexaro
