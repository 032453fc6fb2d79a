#include "CreoPaCompositeObj.h"

#include "Conversions.h"
#include "Selection.h"
#include "Visibility.h"

namespace tq::Morvane {
namespace {

ProMdl ModelOf(const ProAsmcomp& component) {
    ProMdl model = nullptr;
    ProAsmcompMdlGet(&component, &model);
    return model;
}

ProAsmcomppath Extended(ProAsmcomppath path, int componentId) {
    // With the full path left as it is, selections would land in the ancestor that it leads to.
    if (path.count >= kMaxPathDepth) return kNoPath;
    path.ids[static_cast<std::size_t>(path.count++)] = componentId;
    return path;
}

}  // namespace

CreoPaCompositeObj::CreoPaCompositeObj(const ProAsmcomppath& parentPath, CreoPaBase* parent,
                                       ProAsmcomp component)
    : CreoPaBase(parent, ModelOf(component)), asmComp(component) {
    SetUpCollections(Extended(parentPath, asmComp.id));
}

QString CreoPaCompositeObj::GetId() const { return ChildId(*GetParent(), asmComp.id); }

QString CreoPaCompositeObj::GetName() const {
    ProNameText name{};
    ProMdlNameGet(Model(), &name);
    return NumberedName(Narrow(name.data()), asmComp.id);
}

Transform CreoPaCompositeObj::GetTransform() const {
    ProPlacement placement{};
    if (ProAsmcompPositionGet(&asmComp, &placement) != kSuccess) return {};
    const auto& [x, y, z, origin] = placement;
    // A placement is expressed in the assembly that holds it, so the parent's unit applies.
    return {ToMetres({origin[0], origin[1], origin[2]}, ParentNode(*this).LengthFactor()),
            Matrix3x3(x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2])};
}

bool CreoPaCompositeObj::IsHidden() const {
    const bool hiddenItself = IsItemHidden(asmComp);
    return GetParent()->IsHidden() || hiddenItself;
}

CreoPaDynamicChildCollection::CreoPaDynamicChildCollection(ProMdl assembly,
                                                           const ProAsmcomppath& componentPath,
                                                           CreoPaBase* parent)
    : parent(parent), componentPath(componentPath), features(assembly) {}

void CreoPaDynamicChildCollection::DoFirst() {
    featureIndex = 0;
    SeekComponentFeature();
}

void CreoPaDynamicChildCollection::DoNext() {
    ++featureIndex;
    SeekComponentFeature();
}

bool CreoPaDynamicChildCollection::DoIsDone() const { return featureIndex >= features.Count(); }

CADCompositeObj* CreoPaDynamicChildCollection::DoCurrentItem() const {
    if (!currentFeature) return nullptr;
    return new CreoPaCompositeObj(componentPath, parent, *currentFeature);
}

void CreoPaDynamicChildCollection::SeekComponentFeature() {
    currentFeature = features.Seek(featureIndex, {kComponentFeature});
}

}  // namespace tq::Morvane
