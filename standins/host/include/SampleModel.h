#pragma once

#include "CreoSession.h"

namespace host {

// A hand trolley: a deck with datums, two casters of which one has swivelled, and a hidden crate.
creo::Model& AddSampleModel(creo::Session& creo);

}  // namespace host
