#include "CreoPaDatum.h"

#include "FeatureList.h"
#include "Owned.h"

namespace tq::Morvane {
namespace {

// Null if the name cannot be read, or is not a text. The text is Creo's.
const wchar_t* WideFeatureName(const ProFeature& feature) {
    constexpr ProElementStep kToName{kStepByElementId, kFeatureNameElement};
    Owned<ProElempath, ProElempathFree> path;
    ProElempathAlloc(&path.handle);
    ProValue value = nullptr;
    ProValueRecord data{};
    const bool isRead = path.handle && ProElempathDataSet(path.handle, &kToName, 1) == kSuccess &&
                        ProFeatureElemValueGet(&feature, path.handle, &value) == kSuccess &&
                        ProValueDataGet(value, &data) == kSuccess;
    return isRead && data.type == kWideTextValue ? data.wideText : nullptr;
}

std::string GetFeatureName(const ProFeature& feature) { return Narrow(WideFeatureName(feature)); }

}  // namespace

std::vector<CADObj*> CollectDatums(CreoPaBase* parent, ProMdl model,
                                   const ProAsmcomppath& componentPath,
                                   std::initializer_list<int> featureTypes, int itemType,
                                   ProVisitCallback action) {
    std::vector<CADObj*> items;
    const FeatureList features(model);
    for (int index = 0; const auto feature = features.Seek(index, featureTypes); ++index) {
        GeomVisitData data{
            parent, componentPath, GetFeatureName(*feature), IsFeatureHidden(*feature, model), {}};
        ProFeatureGeomitemVisit(&*feature, itemType, action, nullptr, &data);
        items.insert(items.end(), data.foundItems.begin(), data.foundItems.end());
    }
    return items;
}

}  // namespace tq::Morvane
