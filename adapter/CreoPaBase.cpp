#include "CreoPaBase.h"

#include <algorithm>
#include <optional>
#include <queue>
#include <string_view>

#include "CreoPaCompositeObj.h"
#include "CreoPaCurve.h"
#include "CreoPaPoint.h"
#include "CreoPaSolid.h"
#include "ToolkitArray.h"

namespace tq::Morvane {
namespace {

using Unit = std::optional<ProUnitRecord>;

Unit UnitOf(const ProUnitSystemRecord& system, int unitType) {
    ProUnitRecord unit{};
    if (ProUnitsystemUnitGet(&system, unitType, &unit) != kSuccess) return std::nullopt;
    return unit;
}

void GetScale(const Unit& from, const Unit& to, double& scale) {
    ProConversionRecord conversion{};
    if (from && to && ProUnitConversionCalculate(&*from, &*to, &conversion) == kSuccess) {
        scale = conversion.scale;
    }
}

// Only the abbreviation counts, and only in the place where it stands in the full name.
bool IsMks(const ProUnitSystemRecord& system) {
    constexpr std::wstring_view kAbbreviation = L"MKS";
    constexpr std::size_t kPlace =
        std::wstring_view(L"Meter Kilogram Second (MKS)").find(kAbbreviation);
    const std::wstring_view field(system.name.data(), system.name.size());
    const std::wstring_view name = field.substr(0, field.find(L'\0'));
    return name.size() > kPlace && name.substr(kPlace).starts_with(kAbbreviation);
}

bool HasVolume(ProMdl part) {
    int count = 0;
    ToolkitArray first;
    ToolkitArray second;
    ProSldsurfaceVolumesFind(part, &count, &first.handle, &second.handle);
    return count > 0;
}

template <class T, class Action>
void ForEachItem(CADObjCollection<T>* collection, Action action) {
    for (collection->First(); !collection->IsDone(); collection->Next()) {
        action(collection->CurrentItem());
    }
}

}  // namespace

ProStatus GetUnitFactors(ProMdl model, double& lengthFactor, double& massFactor) {
    Unit lengthUnit;
    Unit massUnit;
    if (ProUnitSystemRecord own{}; ProMdlPrincipalunitsystemGet(model, &own) == kSuccess) {
        lengthUnit = UnitOf(own, kLengthUnit);
        massUnit = UnitOf(own, kMassUnit);
    }

    ToolkitArray array;
    ProMdlUnitsystemsCollect(model, &array.handle);
    int count = 0;
    if (const ProStatus status = ProArraySizeGet(array.handle, &count); status != kSuccess) {
        array.handle = nullptr;  // what Creo cannot count, it is not asked to free
        return status;
    }

    const auto systems = Elements<ProUnitSystemRecord>(array.handle, count);
    if (const auto mks = std::find_if(systems.begin(), systems.end(), IsMks);
        mks != systems.end()) {
        GetScale(lengthUnit, UnitOf(*mks, kLengthUnit), lengthFactor);
        GetScale(massUnit, UnitOf(*mks, kMassUnit), massFactor);
    }
    return kSuccess;
}

CreoPaBase::CreoPaBase(CADCompositeObj* parent, ProMdl model) : CreoPaObject(parent), mdl(model) {
    ProMdlTypeGet(mdl, &mdlType);
    GetUnitFactors(mdl, lengthFactor, massFactor);
}

void CreoPaBase::SetUpCollections(const ProAsmcomppath& componentPath) {
    ProMdl assembly = mdlType == kAssemblyModel ? mdl : nullptr;
    ProMdl part = mdlType == kPartModel ? mdl : nullptr;

    SetMips(new CADStaticObjCollection<CADMassGeomObj>);
    SetChildren(new CreoPaDynamicChildCollection(assembly, componentPath, this));
    ProMdl solidPart = HasVolume(part) ? part : nullptr;
    SetSolids(new CreoPaDynamicSolidCollection(this, solidPart, componentPath));
    SetCurves(new CreoPaDynamicCurveCollection(this, mdl, componentPath));
    SetPoints(new CreoPaDynamicPointCollection(this, mdl, componentPath));
}

void CreoPaBase::Highlight(bool on) const {
    const auto highlight = [on](const CADObj* item) { item->Highlight(on); };
    std::queue<const CADCompositeObj*> nodes;
    for (nodes.push(this); !nodes.empty(); nodes.pop()) {
        const CADCompositeObj* node = nodes.front();
        ForEachItem(node->Points(), highlight);
        ForEachItem(node->Curves(), highlight);
        ForEachItem(node->Solids(), highlight);
        ForEachItem(node->Composites(), [&](const CADCompositeObj* child) { nodes.push(child); });
    }
}

}  // namespace tq::Morvane
