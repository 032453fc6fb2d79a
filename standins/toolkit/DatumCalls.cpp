// Features, their curves and points, and the colours and visibility of these.
#include "State.h"

using namespace creo;

namespace {

// The array always moves, so that a caller who keeps the old address is found out.
void Refill(State& state, ProArray* array, const std::vector<int>& items) {
    ProArray moved = state.IssueArray(items);
    state.FreeArray(array);
    *array = moved;
}

}  // namespace

ProStatus ProSolidFeatstatusGet(ProMdl model, ProArray* ids, ProArray* statuses, int* count) {
    return Serve({__func__}, [&](State& state) {
        const Model& source = state.ModelOf(model);
        Require(&state.arrays.Find(*ids) != &state.arrays.Find(*statuses), "one array for two");
        std::vector<int> statusList;
        statusList.reserve(source.featureOrder.size());
        for (const int id : source.featureOrder)
            statusList.push_back(source.features.at(id).status);
        Refill(state, ids, source.featureOrder);
        Refill(state, statuses, statusList);
        *count = static_cast<int>(statusList.size());
    });
}

ProStatus ProFeatureInit(ProMdl model, int id, ProFeature* feature) {
    return Serve({__func__, {id}}, [&](State& state) {
        *feature = state.FeatureOf({kFeatureItem, id, model}).handle;
    });
}

ProStatus ProFeatureTypeGet(const ProFeature* feature, int* type) {
    return Serve({__func__}, [&](State& state) { *type = state.FeatureOf(*feature).type; });
}

ProStatus ProFeatureVisibilityGet(const ProFeature* feature, int* visible) {
    return Serve({__func__},
                 [&](State& state) { *visible = state.FeatureOf(*feature).visible ? 1 : 0; });
}

ProStatus ProFeatureGeomitemVisit(const ProFeature* feature, int itemType, ProVisitCallback action,
                                  const void* filter, void* data) {
    return Serve({__func__, {itemType}}, [&](State& state) {
        Require(!filter, "a filter");
        for (const Geometry* geometry : state.FeatureOf(*feature).geometry) {
            const ProGeomitem item = geometry->handle;  // lent for the action's duration only
            if (item.type == itemType && action(&item, kSuccess, data) != kSuccess) {
                throw Refusal{Refusal::kNoAnswer};
            }
        }
    });
}

ProStatus ProFeatureElemValueGet(const ProFeature* feature, ProElempath path, ProValue* value) {
    return Serve({__func__}, [&](State& state) {
        const std::vector<ProElementStep>& steps = state.elementPaths.Find(path);
        Require(steps.size() == 1 && steps[0].type == kStepByElementId &&
                    steps[0].value == kFeatureNameElement,
                "no such element");
        *value = Lend<ProValue>(state.values, state.FeatureOf(*feature));
    });
}

ProStatus ProValueDataGet(ProValue value, ProValueRecord* data) {
    return Serve({__func__}, [&](State& state) {
        const auto& name = state.values.Find(value)->name;
        if (const auto* text = std::get_if<std::wstring>(&name)) {
            data->type = kWideTextValue;
            data->wideText = text->c_str();
        } else {
            data->type = kIntegerValue;
            data->integer = std::get<int>(name);
        }
    });
}

ProStatus ProGeomitemFeatureGet(const ProGeomitem* item, ProFeature* feature) {
    return Serve({__func__}, [&](State& state) { *feature = state.GeometryOf(*item).feature; });
}

ProStatus ProGeomitemToCurve(const ProGeomitem* item, ProCurve* curve) {
    return Serve({__func__}, [&](State& state) {
        Geometry& geometry = state.GeometryOf(*item);
        Require(item->type == kCurveItem, "not a curve");
        *curve = Lend<ProCurve>(state.curves, geometry);
    });
}

ProStatus ProCurveTypeGet(ProCurve curve, int* type) {
    return Serve({__func__}, [&](State& state) { *type = state.curves.Find(curve)->curveType; });
}

ProStatus ProCurvePersistentColorGet(ProCurve curve, int* colorCode) {
    return Serve({__func__},
                 [&](State& state) { *colorCode = state.curves.Find(curve)->colorCode; });
}

ProStatus ProCurveTessellationGet(ProCurve curve, double tolerance, ProArray* points, int* count) {
    return Serve({__func__, {tolerance}}, [&](State& state) {
        const std::vector<ProTriple>& polyline = state.curves.Find(curve)->points;
        *points = state.IssueArray(polyline);
        *count = static_cast<int>(polyline.size());
    });
}

ProStatus ProGeomitemToPoint(const ProGeomitem* item, ProPoint* point) {
    return Serve({__func__}, [&](State& state) {
        Geometry& geometry = state.GeometryOf(*item);
        Require(item->type == kPointItem, "not a point");
        *point = Lend<ProPoint>(state.points, geometry);
    });
}

ProStatus ProPointCoordGet(ProPoint point, ProTriple* coordinates) {
    return Serve({__func__},
                 [&](State& state) { *coordinates = state.points.Find(point)->points.front(); });
}

ProStatus ProColorByTypeGet(int colorType, int* colorCode) {
    return Serve({__func__, {colorType}}, [&](State& state) {
        Require(colorType == kDatumPointColorType, "no such colour type");
        *colorCode = state.session.pointColorCode;
    });
}

ProStatus ProColormapGet(int colorCode, ProTriple* color) {
    return Serve({__func__}, [&](State& state) {
        Require(state.palette.contains(colorCode), "no such colour");
        *color = state.palette.at(colorCode);
    });
}

ProStatus ProModelitemIsHidden(const ProModelitem* item, int* hidden) {
    return Serve({__func__}, [&](State& state) { *hidden = state.ItemOf(*item).hidden ? 1 : 0; });
}

ProStatus ProLayerItemInit(int type, int id, ProMdl owner, ProModelitem* layerItem) {
    return Serve({__func__}, [&](State& state) {
        *layerItem = state.ItemOf({type, id, owner}).handle;
    });
}

ProStatus ProLayeritemLayersGet(const void* context, const ProModelitem* layerItem,
                                ProArray* layers) {
    return Serve({__func__}, [&](State& state) {
        Require(!context, "no such context");
        std::vector<ProLayerRecord> records;
        for (const int id : state.ItemOf(*layerItem).layers) {
            records.push_back({layerItem->owner, id});
        }
        *layers = state.IssueArray(records);
    });
}

ProStatus ProLayerDisplaystatusGet(const ProLayerRecord* layer, int* displayStatus) {
    return Serve({__func__}, [&](State& state) {
        const std::vector<int>& statuses = state.ModelOf(layer->owner).layerStatuses;
        Require(layer->id >= 0 && layer->id < std::ssize(statuses), "no such layer");
        *displayStatus = statuses[static_cast<std::size_t>(layer->id)];
    });
}
