// A numbered family of controls as one array, although controls can be neither copied nor moved.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace forms {

// Element i is built in place from make(i), in ascending order.
template <std::size_t Count, class Make>
auto MakeArray(Make make) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::array<decltype(make(0)), Count>{make(Index)...};
    }
    (std::make_index_sequence<Count>{});
}

}  // namespace forms
