// From the TOOLKIT's values to the object model's.
#pragma once

#include <QString>
#include <string>

#include "Morvane/Objects.h"
#include "ProToolkit.h"

namespace tq::Morvane {

// The 8-bit form of a wide text of any length; empty if there is none.
std::string Narrow(const wchar_t* text);

// ".7.3" for the item 3 of the node ".7".
QString ChildId(const CADObj& parent, int id);

// "BOLT_12" for the UTF-8 name "BOLT" and the id 12.
QString NumberedName(const std::string& name, int id);

// Each fraction is truncated: 0.5 gives 127.
Color ColorOfFractions(const ProTriple& fractions);

// The default colour if Creo does not know the code.
Color ColorOfCode(int colorCode);

inline Point3d ToMetres(const ProTriple& point, double lengthFactor) {
    return {point[0] * lengthFactor, point[1] * lengthFactor, point[2] * lengthFactor};
}

}  // namespace tq::Morvane
