#include <windows.h>

#include <gmock/gmock.h>

#include "platform/application.h"
#include "platform/text.h"
#include "tests/support/stand_in.h"

namespace {

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tolvane Desktop");
        DeleteFileW(platform::Widen(support::kStandInLog).c_str());
    }
};

}  // namespace

int main(int count, char** arguments) {
    testing::InitGoogleMock(&count, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    const platform::ShellThread shellThread;
    return RUN_ALL_TESTS();
}
