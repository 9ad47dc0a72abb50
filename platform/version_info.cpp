#include "platform/version_info.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "platform/handles.h"
#include "platform/text.h"

namespace platform {
namespace {

using Block = std::vector<std::byte>;

constexpr size_t kLongestName = 259;

// Bound at run time: as an import, Windows would look for this library beside the program first.
struct VersionLibrary {
    static const VersionLibrary& Get() {
        static const VersionLibrary instance;
        return instance;
    }

    UniqueLibrary library = LoadSystemLibrary(L"version.dll");
    decltype(&GetFileVersionInfoSizeW) size =
        FindExport<decltype(GetFileVersionInfoSizeW)>(library.get(), "GetFileVersionInfoSizeW");
    decltype(&GetFileVersionInfoW) read =
        FindExport<decltype(GetFileVersionInfoW)>(library.get(), "GetFileVersionInfoW");
    decltype(&VerQueryValueW) query = FindExport<decltype(VerQueryValueW)>(library.get(), "VerQueryValueW");
};

// The lengths inside a version resource are the file's own claims, so the value is cut to the block.
std::span<const std::byte> QueryValue(const Block& block, std::string_view subBlock, size_t bytesPerUnit) {
    void* found = nullptr;
    UINT units = 0;
    if (!VersionLibrary::Get().query(block.data(), Widen(subBlock).c_str(), &found, &units)) {
        return {};
    }
    const auto* value = static_cast<const std::byte*>(found);
    const std::byte* end = block.data() + block.size();
    if (std::less{}(value, block.data()) || !std::less{}(value, end)) {
        return {};
    }
    return {value, std::min(units * bytesPerUnit, static_cast<size_t>(end - value))};
}

std::string QueryVersionString(const Block& block, std::string_view subBlock) {
    const auto value = QueryValue(block, subBlock, sizeof(wchar_t));
    std::array<wchar_t, kLongestName + 1> text{};
    if (!value.empty()) {
        std::memcpy(text.data(), value.data(), std::min(value.size(), kLongestName * sizeof(wchar_t)));
    }
    return Narrow(text.data());
}

std::string FourHexDigits(WORD number) {
    std::string digits;
    for (int shift = 12; shift >= 0; shift -= 4) {
        digits += "0123456789ABCDEF"[(number >> shift) & 0xF];
    }
    return digits;
}

}  // namespace

std::string GetVersionDisplayName(std::string_view path) {
    const std::wstring file = Widen(path);
    const VersionLibrary& version = VersionLibrary::Get();
    const DWORD size = version.size && version.read && version.query ? version.size(file.c_str(), nullptr) : 0;
    if (size == 0) {
        return {};
    }
    // VerQueryValue follows those claims too. They are 16-bit numbers, so this much slack keeps it in bounds.
    Block block(size_t{size} + 0x20000);
    if (!version.read(file.c_str(), 0, size, block.data())) {
        return {};
    }

    struct {
        WORD language;
        WORD codePage;
    } translation{};
    const auto translations = QueryValue(block, "\\VarFileInfo\\Translation", 1);
    if (translations.size() < sizeof translation) {
        return {};
    }
    std::memcpy(&translation, translations.data(), sizeof translation);

    const std::string table =
        "\\StringFileInfo\\" + FourHexDigits(translation.language) + FourHexDigits(translation.codePage) + '\\';
    std::string name;
    for (const char* field : {"FileDescription", "ProductName", "OriginalFileName", "InternalName"}) {
        name = QueryVersionString(block, table + field);
        if (!Trim(name).empty()) {
            break;
        }
    }
    return name;
}

}  // namespace platform
