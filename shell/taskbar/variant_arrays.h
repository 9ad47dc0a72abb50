// Arrays held in a VARIANT, by value or by reference.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

namespace tolvane {

// 0 for an array that is not allocated, and for a value that is no array.
std::int16_t NumberOfArrayDimensions(const VARIANT& arr);

// Refuses, with a message box, everything but an allocated array of one dimension.
bool ReverseArrayInPlace(VARIANT& InputArray);

}  // namespace tolvane
