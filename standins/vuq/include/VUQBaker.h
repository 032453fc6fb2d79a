// Stands in for the VUQ baker library.
#pragma once

#include "Morvane/CADScene.h"
#include "Morvane/Objects.h"

class VUQBaker {
public:
    tq::Morvane::CADCompositeObj& model;
    tq::Morvane::CADScene& scene;
};

// The model and the scene must stay alive until the baker has been removed.
const VUQBaker& CreateVUQBaker(tq::Morvane::CADCompositeObj* model, tq::Morvane::CADScene* scene);
void RemoveVUQBaker(const VUQBaker& baker);
