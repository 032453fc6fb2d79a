// The ways in which Creo hides an item. What Creo will not tell counts as shown.
#pragma once

#include "ProToolkit.h"

namespace tq::Morvane {

// The item's own flag.
bool IsItemHidden(const ProModelitem& item);

// Whether any of the layers that hold the item hides it.
bool IsOnHiddenLayer(int type, int id, ProMdl owner);

// Hidden by its flag, not visible, or on a hidden layer.
bool IsFeatureHidden(const ProFeature& feature, ProMdl model);

}  // namespace tq::Morvane
