#pragma once

#include "CreoPaBase.h"

namespace tq::Morvane {

// The root of the tree. Everything that is built beneath it ends with it.
class CreoPaTopLevelModel final : public CreoPaBase {
public:
    explicit CreoPaTopLevelModel(ProMdl model);

    QString GetId() const override { return {}; }
    QString GetName() const override { return QStringLiteral("WorkPart"); }
    bool IsHidden() const override { return false; }
};

}  // namespace tq::Morvane
