#include "shell/taskbar/painters.h"

#include "shell/taskbar/appearance.h"
#include "tests/support/check.h"

namespace tolvane {
namespace {

using support::Near;

struct Target : forms::Form {
    Target() : Form({.width = {1500}, .height = {1500}}) { Load(); }
};

TEST(Painters, TheGradientRunsAsTheSettingSays) {
    Target form;
    for (const auto& [setting, horizontal] : std::vector<std::pair<std::string, bool>>{{"", false},
                                                                                       {"HORIZONTAL", true},
                                                                                       {"horizontal ", false},
                                                                                       {"horizontal", true},
                                                                                       {"vertical", false}}) {
        kColorSettings.Write(kFormOrientation, setting);
        ASSERT_TRUE(PaintFormGradient(0x0000FF, 0xFF8000, form));
        const support::Pixels pixels = support::PaintedPixels(form.hWnd());
        EXPECT_TRUE(Near(pixels.front(), 0x0000FF) && Near(pixels.back(), 0xFF8000)) << setting;
        EXPECT_TRUE(Near(pixels[99], horizontal ? 0xFF8000 : 0x0000FF)) << setting;
    }
}

TEST(Painters, AColorOutOfRangeLeavesTheTargetAsItWas) {
    Target form;
    PaintFormGradient(0, 0xFFFFFF, form);
    const support::Pixels before = support::PaintedPixels(form.hWnd());
    EXPECT_FALSE(PaintFormGradient(-1, 0, form));
    EXPECT_FALSE(PaintFormGradient(0, 0x1000000, form));
    EXPECT_EQ(support::PaintedPixels(form.hWnd()), before);
}

TEST(Painters, AColorThatIsNoNumberKeepsItsDefault) {
    kColorSettings.Write("BaseColor", "255");
    kColorSettings.Write("BaseColorButton", "red");
    kColorSettings.Write("ShadeColorButton", "4294967296");
    const Appearance loaded = LoadAppearance();
    EXPECT_THAT((std::array{loaded.FormBaseColor, loaded.FormShadeColor, loaded.ButtonBaseColor,
                            loaded.ButtonShadeColor}),
                testing::ElementsAre(255, 0, 12632256, 4210752));
}

}  // namespace
}  // namespace tolvane
