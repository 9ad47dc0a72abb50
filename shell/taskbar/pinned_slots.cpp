#include "shell/taskbar/pinned_slots.h"

#include <algorithm>

#include "forms/control_array.h"
#include "platform/files.h"
#include "platform/launch.h"
#include "platform/settings.h"
#include "platform/shell_lookup.h"
#include "platform/text.h"

namespace tolvane {
namespace {

constexpr platform::SettingsSection kPinnedTask{"Tolvane", "PinnedTask"};

std::string KeyOf(size_t slot) {
    return "Path" + std::to_string(slot + 1);
}

// Until a layout places it, a slot lies beyond the width of a vertical bar.
constexpr forms::Box kUnplacedSlot{5760, 15, kButtonBox.width, kButtonBox.height};

}  // namespace

bool SlotHoldsPath(std::string_view slotPath, std::string_view path) {
    return !slotPath.empty() && platform::Trim(slotPath) == platform::Trim(path);
}

std::optional<size_t> SlotForPin(std::span<const std::string> paths, std::string_view path) {
    const auto free = std::ranges::find_if(paths, &std::string::empty);
    if (free == paths.end() ||
        std::ranges::any_of(paths, [path](const std::string& held) { return SlotHoldsPath(held, path); })) {
        return std::nullopt;
    }
    return static_cast<size_t>(free - paths.begin());
}

PinnedSlots::PinnedSlots(forms::Container& bar)
    : boxes_(forms::MakeArray<kSlotCount>([&](size_t) {
          return forms::PictureBox(bar, {.box = kUnplacedSlot, .backColor = forms::kGray, .visible = false});
      })) {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        boxes_[slot].MouseDown +=
            [this, slot](forms::Mouse mouse) { PinnedButtonMouseDown(mouse.button, slot); };
    }
}

void PinnedSlots::LoadPinnedButtons() {
    paths_ = {};
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::string path = kPinnedTask.Read(KeyOf(slot));
        // A program on a drive that is away for now keeps its slot.
        if (!path.empty() && platform::TestFile(path) != platform::FileTest::Fails) {
            SetPinnedButton(slot, path, false);
        }
    }
}

void PinnedSlots::SetPinnedButton(size_t slot, const std::string& path, bool force) {
    if (!force && paths_[slot] == path) {
        return;
    }
    const platform::Picture icon = platform::ExtractFirstIcon(path);
    forms::PictureBox& box = boxes_[slot];
    box.Cls();
    box.Draw([&](HDC dc) { icon.Draw(dc, {1, 1}, icon.Size()); });
    box.SetVisible(true);
    paths_[slot] = path;
    kPinnedTask.Write(KeyOf(slot), path);
    box.SetToolTipText(path);
}

void PinnedSlots::Pin(const std::string& path) {
    if (const std::optional<size_t> slot = SlotForPin(paths_, path)) {
        SetPinnedButton(*slot, path, false);
    }
}

void PinnedSlots::Unpin(std::string_view path) {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        UnpinTaskbarSlot(slot, path);
    }
}

void PinnedSlots::UnpinTaskbarSlot(size_t slot, std::string_view path) {
    if (SlotHoldsPath(paths_[slot], path)) {
        boxes_[slot].SetVisible(false);
        boxes_[slot].Cls();
        paths_[slot].clear();
        kPinnedTask.Delete(KeyOf(slot));
    }
}

void PinnedSlots::SetBackColor(forms::Color color) {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        boxes_[slot].SetBackColor(color);
        if (!paths_[slot].empty()) {
            SetPinnedButton(slot, paths_[slot], true);
        }
    }
}

void PinnedSlots::PinnedButtonMouseDown(forms::MouseButton button, size_t slot) {
    // A copy, since the menu may unpin this very slot.
    const std::string path = paths_[slot];
    if (button == forms::MouseButton::Left) {
        platform::OpenWithDefaultVerb(path);
    } else if (button == forms::MouseButton::Right) {
        RightClick(path);
    }
}

}  // namespace tolvane
