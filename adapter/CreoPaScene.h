#pragma once

#include "Morvane/CADScene.h"

namespace tq::Morvane {

// Creo's current window.
class CreoPaScene final : public CADScene {
public:
    void Refresh() override;
};

}  // namespace tq::Morvane
