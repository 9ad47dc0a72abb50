// The system's push button, option button and group box.
#pragma once

#include "forms/frame.h"
#include "forms/native_control.h"

namespace forms {

class CommandButton : public NativeControl {
public:
    // The default button is drawn as such; the form's OnEnterKey decides what Enter does elsewhere.
    CommandButton(Container& parent, const Box& box, std::string_view caption, bool isDefault = false);

    platform::Event<> Click;

private:
    void OnCommand(WORD code) override;
    LRESULT OnMessage(const Message& message) override;
};

// A group is an option that is first, and so selected at each load, and the options declared after it.
class OptionButton : public NativeControl {
public:
    OptionButton(Container& parent, const Box& box, std::string_view caption, bool first);

    // Raises Click when it selects an option that was not selected.
    void SetValue(bool selected);

    platform::Event<> Click;

private:
    void Create() override;
    void OnCommand(WORD code) override;

    bool first_;
};

// A frame in the dialog colour with a captioned outline.
class GroupBox : public Frame {
public:
    GroupBox(Container& parent, const Box& box, std::string_view caption);

private:
    class Outline : public NativeControl {
    public:
        Outline(Container& parent, const Box& box, std::string_view caption);
    };

    void Create() override;

    Outline outline_;
};

}  // namespace forms
