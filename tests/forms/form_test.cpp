/*
 * Tests a form and its controls through real windows, with messages sent straight to the form in
 * client pixels and effects read from events, window handles and painted pixels. The fixture shows
 * a Sample before each test and unloads it afterwards, even if the test has already done so. The
 * Sample object outlives its windows: unloading destroys them and loading builds new ones for the
 * same fields, and several tests rely on handlers attached once still working after that.
 */
#include "forms/form.h"

#include "forms/buttons.h"
#include "forms/label.h"
#include "forms/message_loop.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "forms/timer_control.h"
#include "tests/support/check.h"

namespace forms {
namespace {

using support::SendClick;
using testing::ElementsAre;

// In pixels: the label at (10, 10), the box at (100, 10), the button at (10, 100).
struct Sample : Form {
    // Sizes are in units of 15 to the pixel, so 6000 by 3000 is 400 by 200 pixels.
    Sample() : Form({.caption = "Sample", .width = {6000}, .height = {3000}}) {}
    void OnLoad() override { ++loads; }

    // Counts across reloads: the first Show makes it 1, so 2 proves a second load of the same
    // object.
    int loads = 0;
    Label label{*this, {.box = {150, 150, 750, 300}, .caption = "Label"}};
    PictureBox box{*this, {.box = {1500, 150, 600, 600}}};
    CommandButton button{*this, {150, 1500, 900, 450}, "Button"};
    TextBox text{*this, {1500, 1500, 900, 450}};
    TimerControl timer{*this, std::chrono::milliseconds(1), false};
};

class Forms : public testing::Test {
protected:
    void SetUp() override { form.Show(); }
    void TearDown() override { form.Unload(); }

    void Send(UINT message, int x, int y) { SendMessageW(form.hWnd(), message, 0, MAKELPARAM(x, y)); }

    void RecordLabelEvents() {
        const auto record = [this](std::string name) {
            // Positions arrive relative to the label and in form units, so a client x of 12 is
            // recorded as (12 - 10) * 15 = 30.
            return [this, name](Mouse mouse) { events.push_back(name + std::to_string(mouse.X.value)); };
        };
        form.label.MouseDown += record("down ");
        form.label.MouseMove += record("move ");
        form.label.MouseUp += record("up ");
        form.label.Click += [this] { events.emplace_back("click"); };
    }

    Sample form;
    std::vector<std::string> events;
};

TEST_F(Forms, AReloadBuildsTheControlsAnewAndKeepsTheFields) {
    // Taken before any change, as the look that the reloaded box must return to.
    const support::Pixels designed = support::PaintedPixels(form.box.hWnd());
    form.text.SetText("typed");
    form.box.SetBackColor(kWhite);
    HWND child = form.text.hWnd();

    form.Unload();
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(support::FindForm("Sample"));
    // With no window to hold it, this text must be dropped and not turn up after the next load.
    form.text.SetText("goes nowhere");
    form.box.Draw([](HDC) { ADD_FAILURE() << "there is nothing to draw on"; });

    form.Load();
    EXPECT_EQ(form.loads, 2);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.text.Text(), "");
    EXPECT_EQ(support::PaintedPixels(form.box.hWnd()), designed);
}

TEST_F(Forms, AHandlerMayUnloadItsOwnForm) {
    // The 100 characters are too long for a string's inline buffer, so the captured note lives on
    // the heap. Had the unload destroyed the running handler, the push_back after DoEvents would
    // read freed memory.
    const auto unload = [this, note = std::string(100, 'x')] {
        form.Unload();
        DoEvents();
        events.push_back(note);
    };
    form.label.Click += unload;
    form.box.Click += unload;
    form.button.Click += unload;
    // One point each on the label, the box and the button. The handlers stay attached through the
    // three reloads, which gives exactly three notes.
    for (const POINT point : {POINT{15, 15}, POINT{110, 20}, POINT{20, 110}}) {
        form.Show();
        HWND pressed = support::ChildAt(form.hWnd(), point);
        SendClick(form.hWnd(), point);
        EXPECT_FALSE(form.IsLoaded()) << point;
        EXPECT_FALSE(IsWindow(pressed)) << point;
    }
    EXPECT_THAT(events, testing::AllOf(testing::SizeIs(3), testing::Each(std::string(100, 'x'))));
}

TEST_F(Forms, ASystemControlOutlivesAnUnloadInsideItsOwnNestedLoop) {
    HWND button = form.button.hWnd();
    form.timer.Timer += [this] { form.Unload(); };
    form.button.Click += [&] {
        form.timer.SetEnabled(true);
        RunWhileLoaded(form);
        // The button's own click handling is still on the stack here, so its window must survive
        // the unload until the click has returned.
        EXPECT_TRUE(IsWindow(button));
        form.Load();
    };
    SendClick(form.hWnd(), {20, 110});
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(form.loads, 2);
    // The button field now refers to the window built by the Load inside the handler.
    EXPECT_TRUE(IsChild(form.hWnd(), form.button.hWnd()));
}

TEST_F(Forms, AnExceptionEndsAtTheWindowProcedure) {
    form.label.Click += [] { throw std::bad_alloc(); };
    // The exception must not travel out of this call or take the form down with it.
    SendClick(form.hWnd(), {15, 15});
    EXPECT_TRUE(form.IsLoaded());
}

TEST_F(Forms, ThePressedLabelKeepsTheMouseUntilTheRelease) {
    RecordLabelEvents();
    Send(WM_LBUTTONDOWN, 12, 12);
    Send(WM_MOUSEMOVE, 300, 12);
    Send(WM_LBUTTONUP, 5, 12);
    Send(WM_MOUSEMOVE, 300, 12);
    // The release at x = 5 is left of the label, giving (5 - 10) * 15 = -75 and no click. The last
    // move finds no press and lies outside the label, so it records nothing.
    EXPECT_THAT(events, ElementsAre("down 30", "move 4350", "up -75"));
}

TEST_F(Forms, LosingTheCaptureEndsThePressWithoutAClick) {
    RecordLabelEvents();
    Send(WM_LBUTTONDOWN, 12, 12);
    ReleaseCapture();
    Send(WM_LBUTTONUP, 12, 12);
    // The later button-up message must add neither a second release nor a click.
    EXPECT_THAT(events, ElementsAre("down 30", "up 30"));
}

TEST_F(Forms, AQuickSecondClickIsASecondClick) {
    int clicks = 0;
    form.label.Click += [&] { ++clicks; };
    // Windows can deliver the second press of a quick pair as a double-click message, which still
    // has to raise Click.
    support::DoubleClick(support::ToScreen(form.hWnd(), {12, 12}));
    ASSERT_SOON(clicks == 2);
}

TEST_F(Forms, SettingAPropertyToItsValueRepaintsNothing) {
    const auto repaints = [this](const std::function<void()>& change) {
        // Marks the form and its children as painted, so an update region found afterwards comes
        // from the change alone. The label's changes show up on the form's window, the box's on
        // its own.
        RedrawWindow(form.hWnd(), nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
        change();
        return GetUpdateRect(form.hWnd(), nullptr, FALSE) || GetUpdateRect(form.box.hWnd(), nullptr, FALSE);
    };
    EXPECT_FALSE(repaints([this] {
        form.label.SetCaption("Label");
        form.label.SetWidth({750});
        form.box.SetBackColor(kDarkGray);
        form.box.SetPicture({});
    }));
    // These two real changes prove that the measurement would notice a repaint.
    EXPECT_TRUE(repaints([this] { form.label.SetCaption("Other"); }));
    EXPECT_TRUE(repaints([this] { form.box.SetBackColor(kGray); }));
}

}  // namespace
}  // namespace forms
