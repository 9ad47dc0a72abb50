// What forms, frames and picture boxes have in common: they hold controls, paint a background and their
// labels, and route the mouse.
#pragma once

#include <optional>
#include <vector>

#include "forms/color.h"
#include "forms/mouse.h"
#include "forms/window.h"
#include "platform/picture.h"

namespace forms {

class Container;
class Label;

// A control is a member of its form and lives as long as the form object does, so no handler can outlive it.
// Each load builds its window and state from its design, and each unload destroys them. Controls are built in
// the order of their declaration, which is the tab order; of two windows the earlier lies in front.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

protected:
    explicit Control(Container& parent);
    virtual ~Control();

    Container& Parent() const { return parent_; }

private:
    friend Container;

    virtual void Create() = 0;
    virtual void Destroy() = 0;

    // Sees the notifications that the container receives, and answers those that are about this control.
    virtual std::optional<LRESULT> OnParentMessage(const Message& /*message*/) { return std::nullopt; }

    Container& parent_;
};

class Container : public Window, public MouseEvents {
public:
    // Clears what was drawn. A colour that is not valid is refused.
    void SetBackColor(Color color);

    // Draws on the persistent image, which starts as the back colour and picture and lies beneath the labels.
    template <class Painter>
    void Draw(Painter&& paint) {
        if (hWnd()) {
            paint(PersistentImage().Dc());
            Invalidate();
        }
    }

    // Clears what was drawn.
    void Cls();

protected:
    void CreateContents(Color backColor, platform::Picture picture = {});
    void DestroyContents();

    const platform::Picture& CurrentPicture() const { return picture_; }
    void SetPicture(platform::Picture picture);
    void KeepImageAsPicture();

    void Invalidate(const RECT* area = nullptr) const;
    virtual void PaintForeground(HDC /*dc*/) const {}

    LRESULT OnMessage(const Message& message) override;

private:
    friend Control;
    friend Label;

    // A label, or the container itself, with its place in the container.
    struct MouseTarget {
        MouseEvents* events = nullptr;
        RECT area{};
    };

    platform::Canvas& PersistentImage();
    void PaintBackground(HDC dc) const;
    void Paint(HDC dc, const RECT& area) const;

    MouseTarget TargetAt(POINT point);
    Mouse MouseAt(const MouseTarget& target, MouseButton button) const;
    void OnMouseMessage(const Message& message);
    void OnButtonDown(MouseButton button);
    void OnButtonUp(MouseButton button, bool othersHeld);
    void OnCaptureLost();

    std::vector<Control*> controls_;
    std::vector<Label*> labels_;

    Color backColor_ = kBlack;
    platform::Picture picture_;
    std::optional<platform::Canvas> image_;

    std::optional<MouseTarget> pressed_;
    POINT pointer_{};
};

}  // namespace forms
