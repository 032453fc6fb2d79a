#include "CreoPaCurve.h"

#include "ToolkitArray.h"

namespace tq::Morvane {
namespace {

// In the model's own unit, unlike a solid's chord height.
constexpr double kCurveTolerance = 0.00099;

ProStatus CurveVisitAction(const ProGeomitem* item, ProStatus /*status*/, void* data) {
    ProCurve curve = nullptr;
    int curveType = 0;
    ProStatus status = ProGeomitemToCurve(item, &curve);
    if (status == kSuccess) status = ProCurveTypeGet(curve, &curveType);
    if (curveType == kDatumCurveType) static_cast<GeomVisitData*>(data)->Add<CreoPaCurve>(*item);
    return status;
}

std::vector<CADObj*> CollectCurves(CreoPaBase* parent, ProMdl model, const ProAsmcomppath& path) {
    return CollectDatums(parent, model, path, {kCurveFeature}, kCurveItem, CurveVisitAction);
}

}  // namespace

CreoPaCurve::CreoPaCurve(const ProAsmcomppath& componentPath, CADCompositeObj* parent,
                         ProGeomitem geomItem, const std::string& featureName, bool featureHidden)
    : CreoPaDatum(parent, geomItem, featureName, featureHidden) {
    ProGeomitemToCurve(&geomItem, &curve);
    SelectFeature(componentPath);
}

Color CreoPaCurve::GetColor() const {
    int colorCode = 0;
    if (!curve || ProCurvePersistentColorGet(curve, &colorCode) != kSuccess) return {};
    return ColorOfCode(colorCode);
}

QVector<Point3d> CreoPaCurve::GetPolyline() const {
    if (!curve) return {};
    const double lengthFactor = ParentNode(*this).LengthFactor();
    ToolkitArray points;
    int count = 0;
    ProCurveTessellationGet(curve, kCurveTolerance, &points.handle, &count);

    QVector<Point3d> polyline;
    for (const ProTriple& point : Elements<ProTriple>(points.handle, count)) {
        polyline.append(ToMetres(point, lengthFactor));
    }
    return polyline;
}

CreoPaDynamicCurveCollection::CreoPaDynamicCurveCollection(CreoPaBase* parent, ProMdl model,
                                                           const ProAsmcomppath& componentPath)
    : CreoPaDatumCollection(CollectCurves(parent, model, componentPath)) {}

}  // namespace tq::Morvane
