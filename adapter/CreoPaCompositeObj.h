#pragma once

#include "CreoPaBase.h"
#include "FeatureList.h"

namespace tq::Morvane {

// One placement of a part or a sub-assembly in the assembly that holds it.
class CreoPaCompositeObj final : public CreoPaBase {
public:
    CreoPaCompositeObj(const ProAsmcomppath& parentPath, CreoPaBase* parent, ProAsmcomp component);

    QString GetId() const override;
    QString GetName() const override;
    // The identity if Creo gives no placement.
    Transform GetTransform() const override;
    bool IsHidden() const override;

private:
    ProAsmcomp asmComp;
};

// The components of an assembly; none if that is null. Every request builds a new node.
class CreoPaDynamicChildCollection final : public CADDynamicObjCollection<CADCompositeObj> {
public:
    CreoPaDynamicChildCollection(ProMdl assembly, const ProAsmcomppath& componentPath,
                                 CreoPaBase* parent);

private:
    void DoFirst() override;
    void DoNext() override;
    bool DoIsDone() const override;
    CADCompositeObj* DoCurrentItem() const override;

    void SeekComponentFeature();

    CreoPaBase* parent;
    ProAsmcomppath componentPath;
    FeatureList features;
    int featureIndex = 0;
    std::optional<ProFeature> currentFeature;
};

}  // namespace tq::Morvane
