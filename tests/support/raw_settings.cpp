#include "tests/support/raw_settings.h"

#include <windows.h>

#include <array>
#include <utility>

#include "platform/text.h"

namespace support {
namespace {

using platform::Widen;

std::string AsRegistryText(std::string_view text) {
    const std::wstring wide = Widen(text);
    return {reinterpret_cast<const char*>(wide.c_str()), (wide.size() + 1) * sizeof(wchar_t)};
}

}  // namespace

void WriteRawSetting(std::string_view applicationAndSection, std::string_view key, unsigned long type,
                     std::string_view bytes) {
    RegSetKeyValueW(HKEY_CURRENT_USER, (L"Software\\Tolvane Desktop\\" + Widen(applicationAndSection)).c_str(),
                    Widen(key).c_str(), type, bytes.data(), static_cast<DWORD>(bytes.size()));
}

void WriteHostileSettings(std::string_view applicationAndSection, const std::vector<std::string>& keys,
                          size_t round) {
    const std::array<std::pair<DWORD, std::string>, kHostileRounds> values{{
        {REG_SZ, ""},
        {REG_SZ, "odd"},
        {REG_SZ, AsRegistryText("nan")},
        {REG_SZ, AsRegistryText("1e308")},
        {REG_SZ, AsRegistryText("2147483647")},
        {REG_SZ, AsRegistryText("-2147483648")},
        {REG_SZ, AsRegistryText("-1")},
        {REG_SZ, AsRegistryText("C:\\windows\\*.exe")},
        {REG_SZ, AsRegistryText("%s%n\"\\..\\文")},
        {REG_SZ, AsRegistryText(std::string(100'000, '9'))},
        {REG_DWORD, "\xFF\xFF\xFF\xFF"},
        {REG_BINARY, std::string(5000, '\xD8')},
    }};
    for (const std::string& key : keys) {
        const auto& [type, bytes] = values[round++ % values.size()];
        WriteRawSetting(applicationAndSection, key, type, bytes);
    }
}

}  // namespace support
