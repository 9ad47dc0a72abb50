// The taskbar's buttons for pinned programs, and the settings that keep them. Slots count from 0 here; their
// keys count from 1.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "forms/picture_box.h"
#include "shell/taskbar/placement.h"

namespace tolvane {

// The pin rules. `paths` has the program of each slot, and "" for a free one.
bool SlotHoldsPath(std::string_view slotPath, std::string_view path);

// The first free slot; nothing when there is none, or when a slot holds the path already.
std::optional<size_t> SlotForPin(std::span<const std::string> paths, std::string_view path);

class PinnedSlots {
public:
    explicit PinnedSlots(forms::Container& bar);

    std::span<forms::PictureBox> Boxes() { return boxes_; }

    void LoadPinnedButtons();

    // Without `force`, does nothing when the slot has exactly that path already.
    void SetPinnedButton(size_t slot, const std::string& path, bool force);

    void Pin(const std::string& path);
    void Unpin(std::string_view path);

    // Draws the filled slots again.
    void SetBackColor(forms::Color color);

    // With the slot's path.
    platform::Event<const std::string&> RightClick;

private:
    void PinnedButtonMouseDown(forms::MouseButton button, size_t slot);
    void UnpinTaskbarSlot(size_t slot, std::string_view path);

    std::array<forms::PictureBox, kSlotCount> boxes_;
    std::array<std::string, kSlotCount> paths_;
};

}  // namespace tolvane
