// The in-memory models behind the TOOLKIT's stand-in. References to them stay valid for as long as
// their creo::Session lives, and a change shows in the very next call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ProToolkit.h"

struct ProOpaqueModel {};  // so that a creo::Model's address is its ProMdl

namespace creo {

struct UnitSystem {
    std::wstring name;
    double metres = 1;     // in its unit of length
    double kilograms = 1;  // in its unit of mass
    double offset = 0;     // reported with every conversion from its units
};

inline const UnitSystem kMetreKilogram{L"Meter Kilogram Second (MKS)", 1, 1};
inline const UnitSystem kMillimetreKilogram{L"Millimetre Kilogram Second", 0.001, 1};
inline const UnitSystem kMillimetreGram{L"Millimetre Gram Second", 0.001, 0.001};
inline const UnitSystem kInchPound{L"Inch Pound Second", 0.0254, 0.45359237};

// A colour code. None is 0, so that an unset one is found out.
constexpr int kBlack = 1;

struct Surface {
    std::vector<ProTriple> vertices;
    std::vector<ProCorners> facets;
};
using Mesh = std::vector<Surface>;

constexpr ProPlacement Placed(ProTriple at, ProTriple x = {1, 0, 0}, ProTriple y = {0, 1, 0},
                              ProTriple z = {0, 0, 1}) {
    return {{{x[0], x[1], x[2], 0},
             {y[0], y[1], y[2], 0},
             {z[0], z[1], z[2], 0},
             {at[0], at[1], at[2], 1}}};
}

struct Model;

struct Item {
    ProModelitem handle{};
    bool hidden = false;
    std::vector<int> layers;  // from Model::AddLayer
};

// A curve or a point.
struct Geometry : Item {
    ProFeature feature{};
    std::vector<ProTriple> points;
    int curveType = kDatumCurveType;
    int colorCode = kBlack;  // from Session::AddColor
};

struct Feature : Item {
    Geometry& AddCurve(int id, std::vector<ProTriple> polyline);
    Geometry& AddPoint(int id, ProTriple position);

    int type = 0;
    int status = 0;
    bool visible = true;
    std::variant<std::wstring, int> name;
    std::vector<const Geometry*> geometry;
    Model* component = nullptr;
    ProPlacement placement{};
};

struct Model : ProOpaqueModel {
    Feature& AddFeature(int id, int featureType, std::wstring featureName = {});
    Feature& AddComponent(int id, Model& model, const ProPlacement& placement = Placed({}));
    int AddLayer(int displayStatus);
    // One mesh for every chord height.
    void SetMesh(Mesh mesh);

    int type = 0;
    int itemId = 1;
    std::wstring device = L"D", path = L"\\models\\", name, extension;
    UnitSystem units;                     // the principal system
    std::vector<UnitSystem> unitSystems;  // those that the model lists

    int volumes = 0;
    ProTriple color{};
    ProMassRecord massProperties{};
    std::function<std::shared_ptr<const Mesh>(double chordHeight)> tessellate;

    // Filled by the functions above.
    std::vector<int> featureOrder;
    std::unordered_map<int, Feature> features;
    std::unordered_map<int, Geometry> geometry;
    std::vector<int> layerStatuses;
};

}  // namespace creo
