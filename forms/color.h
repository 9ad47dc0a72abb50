// Colours as the designs and the settings write them: 0x00BBGGRR.
#pragma once

#include <windows.h>

#include <cstdint>

namespace forms {

// Signed, because a stored setting can hold any 32-bit number. See IsValidColor.
using Color = std::int32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kDarkGray = 0x404040;
inline constexpr Color kGray = 0x808080;
inline constexpr Color kWhite = 0xFFFFFF;

constexpr bool IsValidColor(Color color) {
    return color >= 0 && color <= kWhite;
}

constexpr COLORREF ToColorRef(Color color) {
    return static_cast<COLORREF>(color);
}

inline Color SystemColor(int index) {
    return static_cast<Color>(GetSysColor(index));
}

// A brush of that colour for immediate use on `dc`. It need not be deleted.
inline HBRUSH BrushFor(HDC dc, Color color) {
    SetDCBrushColor(dc, ToColorRef(color));
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace forms
