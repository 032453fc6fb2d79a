#pragma once

#include "CreoPaBase.h"

namespace tq::Morvane {

// The root of the tree. Everything that is built beneath it ends with it.
class CreoPaTopLevelModel final : public CreoPaBase {
public:
    explicit CreoPaTopLevelModel(ProMdl model);

    QString GetId() const override { return {}; }
    // No QStringLiteral: its characters would lie in this module, and the caller may keep the text
    // until after the module is unloaded.
    QString GetName() const override { return QString::fromLatin1("WorkPart"); }
    bool IsHidden() const override { return false; }
};

}  // namespace tq::Morvane
