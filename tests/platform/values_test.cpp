#include <cmath>

#include "platform/numbers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/support/check.h"
#include "tests/support/raw_settings.h"

namespace platform {
namespace {

constexpr auto kNothing = std::nullopt;

TEST(Numbers, AreRoundedHalvesToEvenAndMustFit) {
    const std::vector<std::pair<std::string_view, std::optional<int>>> cases{
        {"12.5", 12},
        {"13.5", 14},
        {"-2.5", -2},
        {"0.50001", 1},
        {" +7 ", 7},
        {".5", 0},
        {"5.", 5},
        {"1.5E3", 1500},
        {"1e-999", 0},
        {"2147483647", INT_MAX},
        {"-2147483648.5", INT_MIN},
        {"2147483647.5", kNothing},
        {"1e308", kNothing},
        {"1e999", kNothing},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(ParseNumber(text)) << text;
        EXPECT_EQ(ParseInteger(text), expected) << text;
    }
    EXPECT_EQ(ParseInteger<std::int16_t>("32768"), kNothing);
    EXPECT_EQ(Round(std::nan("")), kNothing);
}

TEST(Numbers, OnlyDecimalTextsAreNumbers) {
    for (const char* text :
         {"", " ", "-", ".", "e5", "1e", "1e+", "1 2", "--1", "1.2.3", "nan", "inf", "0x10", "1,5"}) {
        EXPECT_EQ(ParseNumber(text), kNothing) << text;
    }
}

TEST(Text, CaseIsFoldedInEveryScript) {
    EXPECT_EQ(ToLower("C:\\ÄΩЖ文.EXE"), "c:\\äωж文.exe");
}

TEST(Settings, AreTextsUnderTheSharedRoot) {
    constexpr SettingsSection settings{"App", "Section"};
    const std::string longText = "Ωж文" + std::string(70'000, 'x');
    ASSERT_TRUE(settings.Write("Long", longText));
    EXPECT_EQ(settings.Read("Long"), longText);
    ASSERT_TRUE(settings.Write("Empty", ""));
    EXPECT_EQ(settings.Read("Empty", "default"), "");
    ASSERT_TRUE(settings.Delete("Long"));
    EXPECT_EQ(settings.Read("Long", "default"), "default");

    support::WriteRawSetting("App\\Section", "Unterminated", REG_SZ, {"4\0002\0", 4});
    EXPECT_EQ(settings.Read("Unterminated"), "42");
    for (const DWORD type : {REG_DWORD, REG_BINARY, REG_MULTI_SZ, REG_EXPAND_SZ}) {
        support::WriteRawSetting("App\\Section", "Other", type, {"7\0\0\0", 4});
        EXPECT_EQ(settings.Read("Other", "default"), "default") << type;
    }
}

}  // namespace
}  // namespace platform
