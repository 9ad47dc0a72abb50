// The settings store: texts in the current user's registry, addressed by application, section and key.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SettingsSection {
    std::string_view application;
    std::string_view section;

    // A value that cannot be read, or is not a text, counts as missing.
    std::string Read(std::string_view key, std::string_view fallback = {}) const;
    bool Write(std::string_view key, std::string_view value) const;
    bool Delete(std::string_view key) const;
};

}  // namespace platform
