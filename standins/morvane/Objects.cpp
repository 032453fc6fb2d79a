#include "Morvane/Objects.h"

#include <utility>

namespace tq::Morvane {

CADObj::CADObj(CADCompositeObj* parent) : parent(parent) {
    if (!parent) return;
    serial = parent->adopted++;
    older = parent->newest;
    if (older) older->newer = this;
    parent->newest = this;
}

// Also reached when a derived constructor throws, so the parent never keeps a half-built object.
CADObj::~CADObj() {
    if (!parent) return;
    if (older) older->newer = newer;
    (newer ? newer->older : parent->newest) = older;
}

CADCompositeObj::~CADCompositeObj() { DeleteObjectsFrom(0); }

void CADCompositeObj::DeleteObjectsFrom(std::uint64_t firstSerial) const {
    for (const CADObj* object = newest; object && object->serial >= firstSerial;) {
        delete std::exchange(object, object->older);
    }
}

}  // namespace tq::Morvane
