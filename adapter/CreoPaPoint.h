#pragma once

#include "CreoPaDatum.h"

namespace tq::Morvane {

class CreoPaPoint final : public CreoPaDatum<CADPoint> {
public:
    CreoPaPoint(const ProAsmcomppath& componentPath, CADCompositeObj* parent, ProGeomitem geomItem,
                const std::string& featureName, bool featureHidden);

    // One colour for all points, which Creo is asked for only once, even if it gives none.
    Color GetColor() const override;
    // In metres; the origin if Creo gives no coordinates.
    Point3d GetPosition() const override;
};

// The datum points that the model had at construction; none if it is null.
class CreoPaDynamicPointCollection final : public CreoPaDatumCollection<CADPoint> {
public:
    CreoPaDynamicPointCollection(CreoPaBase* parent, ProMdl model,
                                 const ProAsmcomppath& componentPath);
};

}  // namespace tq::Morvane
