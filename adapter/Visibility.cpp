#include "Visibility.h"

#include <algorithm>

#include "ToolkitArray.h"

namespace tq::Morvane {
namespace {

bool HidesItsItems(const ProLayerRecord& layer) {
    int displayStatus = 0;
    ProLayerDisplaystatusGet(&layer, &displayStatus);
    return displayStatus == kLayerBlanked || displayStatus == kLayerHidden;
}

}  // namespace

bool IsItemHidden(const ProModelitem& item) {
    int hidden = 0;
    ProModelitemIsHidden(&item, &hidden);
    return hidden != 0;
}

bool IsOnHiddenLayer(int type, int id, ProMdl owner) {
    ProModelitem layerItem{};
    ToolkitArray array;
    if (ProLayerItemInit(type, id, owner, &layerItem) != kSuccess ||
        ProLayeritemLayersGet(nullptr, &layerItem, &array.handle) != kSuccess) {
        return false;
    }
    const auto layers = Elements<ProLayerRecord>(array.handle);
    return std::any_of(layers.begin(), layers.end(), HidesItsItems);
}

bool IsFeatureHidden(const ProFeature& feature, ProMdl model) {
    if (IsItemHidden(feature)) return true;
    int visible = 1;
    ProFeatureVisibilityGet(&feature, &visible);
    return visible == 0 || IsOnHiddenLayer(feature.type, feature.id, model);
}

}  // namespace tq::Morvane
