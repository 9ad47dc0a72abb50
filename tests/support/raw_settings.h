// Settings as another program, or a user with a registry editor, might leave them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// Writes a registry value of any type into the settings store, by its literal path.
void WriteRawSetting(std::string_view applicationAndSection, std::string_view key, unsigned long type,
                     std::string_view bytes);

// Stores values that no program would write. Each round gives each key another of them.
void WriteHostileSettings(std::string_view applicationAndSection, const std::vector<std::string>& keys,
                          size_t round);
inline constexpr size_t kHostileRounds = 12;

}  // namespace support
