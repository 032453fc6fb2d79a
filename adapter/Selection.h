#pragma once

#include <memory>

#include "ProToolkit.h"

namespace tq::Morvane {

// Stands for an occurrence that Creo has no path to. Nothing can be selected in it or beneath it.
constexpr ProAsmcomppath kNoPath{};

// A TOOLKIT selection of one item in one occurrence. Inert if none could be made.
class Selection {
public:
    Selection() = default;
    Selection(const ProAsmcomppath& path, const ProModelitem& item);

    void Highlight(bool on) const;

private:
    struct Free {
        using pointer = ProSelection;
        void operator()(ProSelection selection) const { ProSelectionFree(&selection); }
    };
    std::unique_ptr<ProSelection, Free> handle;
};

}  // namespace tq::Morvane
