#pragma once

#include <initializer_list>
#include <optional>

#include "ToolkitArray.h"

namespace tq::Morvane {

// A model's features as they stood at construction, whatever their status. Empty for a null
// model, and for one whose features Creo will not list.
class FeatureList {
public:
    explicit FeatureList(ProMdl model);

    int Count() const { return featureCount; }

    // Moves the index on to the next feature that has one of the types, starting with the one it
    // stands at, and gives that feature. The types are asked of Creo every time.
    std::optional<ProFeature> Seek(int& index, std::initializer_list<int> featureTypes) const;

private:
    ProMdl model;
    ToolkitArray featureStatuses;  // demanded by the query, never read; freed after the ids
    ToolkitArray featureIds;
    int featureCount = 0;
};

}  // namespace tq::Morvane
