#include "CreoPaScene.h"

#include "ProToolkit.h"

namespace tq::Morvane {

void CreoPaScene::Refresh() { ProWindowRefresh(kCurrentWindow); }

}  // namespace tq::Morvane
