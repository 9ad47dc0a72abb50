#include "shell/taskbar/variant_arrays.h"

#include <algorithm>
#include <cstddef>

#include "platform/application.h"
#include "platform/handles.h"

namespace tolvane {
namespace {

const VARIANT& Dereferenced(const VARIANT& value) {
    return value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
}

bool IsArray(const VARIANT& value) {
    return Dereferenced(value).vt & VT_ARRAY;
}

SAFEARRAY* ArrayOf(const VARIANT& value) {
    const VARIANT& held = Dereferenced(value);
    if (!IsArray(held)) {
        return nullptr;
    }
    if (held.vt & VT_BYREF) {
        return held.pparray ? *held.pparray : nullptr;
    }
    return held.parray;
}

bool Refuse(std::string_view reason) {
    platform::ShowMessage(reason);
    return false;
}

}  // namespace

std::int16_t NumberOfArrayDimensions(const VARIANT& arr) {
    SAFEARRAY* array = ArrayOf(arr);
    return static_cast<std::int16_t>(array ? SafeArrayGetDim(array) : 0);
}

bool ReverseArrayInPlace(VARIANT& InputArray) {
    if (!IsArray(InputArray)) {
        return Refuse("The InputArray parameter is not an array.");
    }
    SAFEARRAY* array = ArrayOf(InputArray);
    if (!array) {
        return Refuse("The input array is an empty, unallocated array.");
    }
    if (NumberOfArrayDimensions(InputArray) > 1) {
        return Refuse(
            "The input array is multi-dimensional. ReverseArrayInPlace works only on single-dimensional "
            "arrays.");
    }
    if (FAILED(SafeArrayLock(array))) {
        return false;
    }
    const platform::Owner<SAFEARRAY*, SafeArrayUnlock> lock(array);

    // Swapping the bytes moves what an element owns along with it, whatever its type.
    auto* elements = static_cast<std::byte*>(array->pvData);
    const size_t size = array->cbElements;
    const size_t count = elements ? array->rgsabound[0].cElements : 0;
    for (size_t index = 0; index < count / 2; ++index) {
        std::byte* low = elements + index * size;
        std::swap_ranges(low, low + size, elements + (count - 1 - index) * size);
    }
    return true;
}

}  // namespace tolvane
