#include "VUQControl.h"

vuq::Control& vuq::TheControl() {
    static Control control;
    return control;
}

const VUQBaker& CreateVUQBaker(tq::Morvane::CADCompositeObj* model, tq::Morvane::CADScene* scene) {
    vuq::Control& control = vuq::TheControl();
    control.Announce(__func__);
    const auto* baker = new VUQBaker{*model, *scene};
    ++control.bakersAlive;
    return *baker;
}

void RemoveVUQBaker(const VUQBaker& baker) {
    vuq::Control& control = vuq::TheControl();
    control.Announce(__func__);
    if (control.dialog.baker == &baker) control.dialog.baker = nullptr;
    --control.bakersAlive;
    delete &baker;
}
