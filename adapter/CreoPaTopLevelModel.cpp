#include "CreoPaTopLevelModel.h"

#include "Selection.h"

namespace tq::Morvane {

CreoPaTopLevelModel::CreoPaTopLevelModel(ProMdl model) : CreoPaBase(nullptr, model) {
    constexpr std::array<int, kMaxPathDepth> kNoIds{-1};
    ProAsmcomppath rootPath = kNoPath;
    ProAsmcomppathInit(model, kNoIds.data(), 0, &rootPath);
    SetUpCollections(rootPath);
}

}  // namespace tq::Morvane
