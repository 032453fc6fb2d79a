#include "FeatureList.h"

#include <algorithm>

namespace tq::Morvane {

FeatureList::FeatureList(ProMdl model) : model(model) {
    if (!model) return;
    ProArrayAlloc(0, sizeof(int), 1, &featureIds.handle);
    ProArrayAlloc(0, sizeof(int), 1, &featureStatuses.handle);
    if (!featureIds.handle || !featureStatuses.handle) return;
    ProSolidFeatstatusGet(model, &featureIds.handle, &featureStatuses.handle, &featureCount);
}

std::optional<ProFeature> FeatureList::Seek(int& index,
                                            std::initializer_list<int> featureTypes) const {
    const auto* ids = static_cast<const int*>(featureIds.handle);
    for (; index < featureCount; ++index) {
        ProFeature feature{};
        int type = 0;
        if (ProFeatureInit(model, ids[index], &feature) == kSuccess &&
            ProFeatureTypeGet(&feature, &type) == kSuccess &&
            std::find(featureTypes.begin(), featureTypes.end(), type) != featureTypes.end()) {
            return feature;
        }
    }
    return std::nullopt;
}

}  // namespace tq::Morvane
