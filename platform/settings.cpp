#include "platform/settings.h"

#include <windows.h>

#include <vector>

#include "platform/text.h"

namespace platform {
namespace {

std::wstring RegistryPath(const SettingsSection& settings) {
    return L"Software\\Tolvane Desktop\\" + Widen(settings.application) + L'\\' + Widen(settings.section);
}

}  // namespace

std::string SettingsSection::Read(std::string_view key, std::string_view fallback) const {
    const std::wstring path = RegistryPath(*this);
    const std::wstring name = Widen(key);
    DWORD bytes = MAX_PATH * sizeof(wchar_t);
    std::vector<wchar_t> value;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        // The spare characters terminate a value that was stored with an odd size or without a terminator.
        value.assign(bytes / sizeof(wchar_t) + 2, L'\0');
        status = RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ | RRF_NOEXPAND,
                              nullptr, value.data(), &bytes);
    }
    return status == ERROR_SUCCESS ? Narrow(value.data()) : std::string(fallback);
}

bool SettingsSection::Write(std::string_view key, std::string_view value) const {
    const std::wstring text = Widen(value);
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, RegistryPath(*this).c_str(), Widen(key).c_str(), REG_SZ,
                           text.c_str(), bytes) == ERROR_SUCCESS;
}

bool SettingsSection::Delete(std::string_view key) const {
    return RegDeleteKeyValueW(HKEY_CURRENT_USER, RegistryPath(*this).c_str(), Widen(key).c_str()) ==
           ERROR_SUCCESS;
}

}  // namespace platform
