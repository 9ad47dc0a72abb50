#include "platform/files.h"

#include "platform/application.h"
#include "platform/launch.h"
#include "platform/shell_lookup.h"
#include "platform/text.h"
#include "platform/version_info.h"
#include "tests/support/check.h"
#include "tests/support/files.h"

namespace platform {
namespace {

using support::TempFolder;

TEST(Files, OnlyPlainFilesPass) {
    const TempFolder folder;
    const auto withAttribute = [&](std::string_view name, DWORD attribute) {
        std::string path = folder.Write(name);
        SetFileAttributesW(Widen(path).c_str(), attribute);
        return path;
    };
    EXPECT_TRUE(IsPlainFile(withAttribute("plain.exe", FILE_ATTRIBUTE_ARCHIVE)));
    for (const std::string& path :
         {withAttribute("hidden.exe", FILE_ATTRIBUTE_HIDDEN),
          withAttribute("system.exe", FILE_ATTRIBUTE_SYSTEM), folder.Path(), folder / "gone.exe",
          folder / "*.exe", folder / "plai?.exe", std::string(), std::string("  "), std::string(50'000, 'x')}) {
        EXPECT_EQ(TestFile(path), FileTest::Fails) << path.substr(0, 80);
    }
}

TEST(Launch, APathWithSpacesStartsExactlyThatFile) {
    const TempFolder folder;
    folder.StandIn("two.exe");
    EXPECT_FALSE(StartProgram(folder / "two words\\wanted.exe", SW_SHOWNORMAL));

    const auto started = StartProgram(folder.StandIn("two words\\wanted.exe"), SW_SHOWNORMAL);
    ASSERT_TRUE(started);
    ASSERT_SOON(support::StartsOf("wanted.exe").size() == 1);
    EXPECT_TRUE(TerminateProcessById(*started));
    EXPECT_THAT(support::StartsOf("two.exe"), testing::IsEmpty());
    EXPECT_EQ(OpenWithDefaultVerb("   "), 0);
}

TEST(ShellLookup, OnlyAFileThatExistsHasAnIcon) {
    const TempFolder folder;
    EXPECT_TRUE(GetFileIcon(folder.Write("empty.exe")));
    EXPECT_FALSE(GetFileIcon(folder / "gone.exe"));
    EXPECT_TRUE(ExtractFirstIcon(folder.StandIn("program.exe")));
    EXPECT_FALSE(ExtractFirstIcon(folder / "empty.exe"));
}

TEST(VersionInfo, GivesTheFirstNameThatIsNotBlank) {
    EXPECT_EQ(GetVersionDisplayName(ProgramPath()), "layer_tests");
    EXPECT_EQ(GetVersionDisplayName(support::BuiltHelper("stand_in.exe")), "");
    const std::string name = GetVersionDisplayName(support::BuiltHelper("odd_version.exe"));
    EXPECT_THAT(name, testing::StartsWith("Long product name"));
    EXPECT_EQ(name.size(), 259U);
}

TEST(VersionInfo, SurvivesDamagedResources) {
    const TempFolder folder;
    const std::string whole = support::ReadAll(support::BuiltHelper("odd_version.exe"));
    const size_t start = whole.find(std::string_view("V\0S\0_\0V\0E\0R", 11)) - 6;
    ASSERT_LT(start, whole.size());
    for (size_t offset = start; offset < start + 320; offset += 2) {
        std::string damaged = whole;
        damaged.replace(offset, 2, "\xFF\xFF");
        EXPECT_LE(Widen(GetVersionDisplayName(folder.Write("damaged.exe", damaged))).size(), 259U);
    }
    EXPECT_EQ(GetVersionDisplayName(folder.Write("cut.exe", whole.substr(0, start + 40))), "");
}

}  // namespace
}  // namespace platform
