#pragma once

namespace tq::Morvane {

// The CAD system's view of the model.
class CADScene {
public:
    virtual void Refresh() {}
    virtual ~CADScene() = default;
};

}  // namespace tq::Morvane
