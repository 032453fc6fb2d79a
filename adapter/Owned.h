#pragma once

#include "ProToolkit.h"

namespace tq::Morvane {

// Frees the handle that a TOOLKIT call has put into it, if one has.
template <class Handle, ProStatus (*Free)(Handle*)>
struct Owned {
    Owned() = default;
    ~Owned() {
        if (handle) Free(&handle);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    Handle handle = nullptr;
};

}  // namespace tq::Morvane
