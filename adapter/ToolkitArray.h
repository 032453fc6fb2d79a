#pragma once

#include <span>

#include "Owned.h"

namespace tq::Morvane {

// The first elements of a TOOLKIT array, in place. The array may be null if the count is 0.
template <class T>
std::span<const T> Elements(ProArray array, int count) {
    return {static_cast<const T*>(array), static_cast<std::size_t>(count)};
}

// All its elements; none if it cannot be counted.
template <class T>
std::span<const T> Elements(ProArray array) {
    int count = 0;
    ProArraySizeGet(array, &count);
    return Elements<T>(array, count);
}

using ToolkitArray = Owned<ProArray, ProArrayFree>;

}  // namespace tq::Morvane
