#pragma once

#include <ostream>

#include "Morvane/Objects.h"

namespace vuq {

// Writes every answer of every object as an indented tree, and releases what that builds.
void Report(const tq::Morvane::CADCompositeObj& model, std::ostream& out);

}  // namespace vuq
