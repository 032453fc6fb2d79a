#include <stdexcept>

#include "CreoModel.h"

namespace creo {
namespace {

template <class T>
T& AddItem(std::unordered_map<int, T>& items, const ProModelitem& handle) {
    const auto [entry, isNew] = items.try_emplace(handle.id);
    if (!isNew) throw std::logic_error("the id " + std::to_string(handle.id) + " is taken");
    entry->second.handle = handle;
    return entry->second;
}

Geometry& AddGeometry(Feature& feature, int type, int id, std::vector<ProTriple> points) {
    auto* model = static_cast<Model*>(feature.handle.owner);
    Geometry& item = AddItem(model->geometry, {type, id, model});
    item.feature = feature.handle;
    item.points = std::move(points);
    feature.geometry.push_back(&item);
    return item;
}

}  // namespace

Geometry& Feature::AddCurve(int id, std::vector<ProTriple> polyline) {
    return AddGeometry(*this, kCurveItem, id, std::move(polyline));
}

Geometry& Feature::AddPoint(int id, ProTriple position) {
    return AddGeometry(*this, kPointItem, id, {position});
}

Feature& Model::AddFeature(int id, int featureType, std::wstring featureName) {
    Feature& feature = AddItem(features, {kFeatureItem, id, this});
    feature.type = featureType;
    feature.name = std::move(featureName);
    featureOrder.push_back(id);
    return feature;
}

Feature& Model::AddComponent(int id, Model& model, const ProPlacement& placement) {
    Feature& feature = AddFeature(id, kComponentFeature);
    feature.component = &model;
    feature.placement = placement;
    return feature;
}

int Model::AddLayer(int displayStatus) {
    layerStatuses.push_back(displayStatus);
    return static_cast<int>(layerStatuses.size() - 1);
}

void Model::SetMesh(Mesh mesh) {
    tessellate = [shared = std::make_shared<const Mesh>(std::move(mesh))](double) {
        return shared;
    };
}

}  // namespace creo
