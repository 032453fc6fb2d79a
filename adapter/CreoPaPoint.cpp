#include "CreoPaPoint.h"

namespace tq::Morvane {
namespace {

Color GetDefaultPointColor() {
    static const Color color = [] {
        int colorCode = 0;
        if (ProColorByTypeGet(kDatumPointColorType, &colorCode) != kSuccess) return Color();
        return ColorOfCode(colorCode);
    }();
    return color;
}

ProStatus PointVisitAction(const ProGeomitem* item, ProStatus /*status*/, void* data) {
    static_cast<GeomVisitData*>(data)->Add<CreoPaPoint>(*item);
    return kSuccess;
}

std::vector<CADObj*> CollectPoints(CreoPaBase* parent, ProMdl model, const ProAsmcomppath& path) {
    return CollectDatums(parent, model, path, {kPointFeature, kCurveFeature}, kPointItem,
                         PointVisitAction);
}

}  // namespace

CreoPaPoint::CreoPaPoint(const ProAsmcomppath& componentPath, CADCompositeObj* parent,
                         ProGeomitem geomItem, const std::string& featureName, bool featureHidden)
    : CreoPaDatum(parent, geomItem, featureName, featureHidden) {
    SelectFeature(componentPath);
}

Color CreoPaPoint::GetColor() const { return GetDefaultPointColor(); }

Point3d CreoPaPoint::GetPosition() const {
    ProPoint point = nullptr;
    ProTriple coordinates{};
    if (ProGeomitemToPoint(&GeomItem(), &point) != kSuccess ||
        ProPointCoordGet(point, &coordinates) != kSuccess) {
        return {};
    }
    return ToMetres(coordinates, ParentNode(*this).LengthFactor());
}

CreoPaDynamicPointCollection::CreoPaDynamicPointCollection(CreoPaBase* parent, ProMdl model,
                                                           const ProAsmcomppath& componentPath)
    : CreoPaDatumCollection(CollectPoints(parent, model, componentPath)) {}

}  // namespace tq::Morvane
