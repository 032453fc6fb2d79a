#pragma once

#include "CreoPaDatum.h"

namespace tq::Morvane {

class CreoPaCurve final : public CreoPaDatum<CADCurve> {
public:
    CreoPaCurve(const ProAsmcomppath& componentPath, CADCompositeObj* parent, ProGeomitem geomItem,
                const std::string& featureName, bool featureHidden);

    // The default colour if Creo gives none.
    Color GetColor() const override;
    // In metres; empty if Creo gives no points.
    QVector<Point3d> GetPolyline() const override;

private:
    ProCurve curve = nullptr;
};

// The datum curves that the model had at construction; none if it is null.
class CreoPaDynamicCurveCollection final : public CreoPaDatumCollection<CADCurve> {
public:
    CreoPaDynamicCurveCollection(CreoPaBase* parent, ProMdl model,
                                 const ProAsmcomppath& componentPath);
};

}  // namespace tq::Morvane
