#include "forms/input_box.h"

#include "forms/buttons.h"
#include "forms/label.h"
#include "forms/message_loop.h"
#include "forms/text_box.h"

namespace forms {
namespace {

class InputForm : public Form {
public:
    InputForm(std::string_view prompt, std::string_view title)
        : Form({.caption = title,
                .width = {5400},
                .height = {1560},
                .backColor = SystemColor(COLOR_BTNFACE),
                .border = Border::Dialog,
                .startPosition = StartPosition::CenterScreen,
                .keyboard = true}),
          prompt_(*this,
                  {.box = {180, 180, 5040, 255}, .caption = prompt, .foreColor = SystemColor(COLOR_BTNTEXT)}) {
        ok_.Click += [this] { OnEnterKey(); };
        cancel_.Click += [this] { OnEscapeKey(); };
    }

    std::string Ask(DialogTurn& turn, std::string_view defaultText) {
        Load();
        turn.SetWindow(hWnd());
        text_.SetText(defaultText);
        text_.SelectAll();
        Show();
        RunWhileLoaded(*this);
        Unload();
        return answer_;
    }

private:
    void OnEnterKey() override {
        answer_ = text_.Text();
        Unload();
    }

    void OnEscapeKey() override { Unload(); }

    Label prompt_;
    TextBox text_{*this, {180, 495, 5040, 330}};
    CommandButton ok_{*this, {2850, 1020, 1125, 360}, "OK", true};
    CommandButton cancel_{*this, {4095, 1020, 1125, 360}, "Cancel"};
    std::string answer_;
};

}  // namespace

std::string InputBox(DialogTurn& turn, std::string_view prompt, std::string_view title,
                     std::string_view defaultText) {
    return InputForm(prompt, title).Ask(turn, defaultText);
}

}  // namespace forms
