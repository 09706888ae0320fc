#pragma once

#include "framework/commands/IOrder.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace Orvik::Core::Utils {

// Ordering of lists by IOrder::Order, ascending; an item that is not an IOrder counts as 0.
class OrderExtension {
public:
    template <class T>
    static int OrderOf(const T* item) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* ordered = dynamic_cast<const Platform::Interfaces::IOrder*>(item)) return ordered->Order();
        }
        return 0;
    }

    // Three-way comparison of x's order with y's (-1, 0 or 1). Takes pointers or smart pointers.
    template <class P>
    static int Sorter(const P& x, const P& y) {
        const int a = OrderOf(std::to_address(x));
        const int b = OrderOf(std::to_address(y));
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    // Sorts in place, ascending. Items with equal orders keep their relative order.
    template <class List>
    static void SortByOrder(List& list) {
        std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return Sorter(x, y) < 0; });
    }
};

}  // namespace Orvik::Core::Utils
