#include "Selection.h"

namespace tq::Morvane {

Selection::Selection(const ProAsmcomppath& path, const ProModelitem& item) {
    if (path.owner == kNoPath.owner) return;
    ProSelection made = nullptr;
    ProSelectionAlloc(&path, &item, &made);
    handle.reset(made);
}

void Selection::Highlight(bool on) const {
    if (!handle) return;
    if (on) {
        ProSelectionDisplay(handle.get());
    } else {
        ProSelectionUnhighlight(handle.get());
    }
}

}  // namespace tq::Morvane
