#pragma once

#include "util/math_extensions.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Vantor::ListExt {

template <class T> void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
    std::swap(list[indexA], list[indexB]);
}

// Fisher-Yates from the end, with a generator of its own.
template <class T> void Shuffle(std::vector<T>& list) {
    platform::Random random = MathExtensions::GetRandom();
    for (std::size_t n = list.size(); n >= 2; --n) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
        Swap(list, k, n - 1);
    }
}

// The first element that is not null, or null.
template <class T> T GetNullable(const std::vector<T>& list) {
    const auto found = std::find_if(list.begin(), list.end(), [](const T& e) { return e != nullptr; });
    return found != list.end() ? *found : nullptr;
}

// Every element of list2 is in list1 (and, when asked, both have the same count).
template <class T>
bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize = true) {
    if (shouldSameSize && list1.size() != list2.size()) {
        return false;
    }
    return std::all_of(list2.begin(), list2.end(),
                       [&](const T& e) { return std::find(list1.begin(), list1.end(), e) != list1.end(); });
}

template <class T> bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
    return list1 == list2;
}

} // namespace Vantor::ListExt
