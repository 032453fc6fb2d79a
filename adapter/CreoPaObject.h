#pragma once

#include "Morvane/Objects.h"

namespace tq::Morvane {

// What all objects of the adapter answer alike. Base is the object model's class for their kind.
template <class Base>
class CreoPaObject : public Base {
public:
    QString GetUniqueId() const final { return this->GetId(); }

    // Only a component has a placement; everything else lies in the frame of its node.
    Transform GetTransform() const override { return {}; }

protected:
    explicit CreoPaObject(CADCompositeObj* parent) : Base(parent) {}
};

}  // namespace tq::Morvane
