#include "SampleModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {
namespace {

using creo::Placed;
using std::numbers::pi;

// Raises a convex, counter-clockwise outline in the plane z = 0. As in Creo, each surface has
// vertices of its own, and its facets turn counter-clockwise seen from outside.
creo::Mesh Prism(const std::vector<ProTriple>& outline, double height) {
    const int count = static_cast<int>(outline.size());
    creo::Surface bottom;
    creo::Surface top;
    creo::Surface wall;
    for (const auto& [x, y, z] : outline) {
        bottom.vertices.push_back({x, y, 0});
        top.vertices.push_back({x, y, height});
        wall.vertices.push_back({x, y, 0});
        wall.vertices.push_back({x, y, height});
    }
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        wall.facets.push_back({2 * i, 2 * next, 2 * next + 1});
        wall.facets.push_back({2 * i, 2 * next + 1, 2 * i + 1});
        if (i == 0 || next == 0) continue;
        bottom.facets.push_back({0, next, i});
        top.facets.push_back({0, i, next});
    }
    return {bottom, top, wall};
}

// For a body that stands centred on the origin, given the mean of x², y² and z² about its centre.
ProMassRecord MassRecord(double mass, double height, const ProTriple& meanSquares) {
    const auto [xx, yy, zz] = meanSquares;
    return {mass,
            {0, 0, height / 2},
            {{{mass * (yy + zz), 0, 0}, {0, mass * (xx + zz), 0}, {0, 0, mass * (xx + yy)}}}};
}

// Sizes and densities are in the part's own units.
void MakeBlock(creo::Model& part, const ProTriple& size, double density) {
    const auto [x, y, z] = size;
    part.SetMesh(
        Prism({{-x / 2, -y / 2, 0}, {x / 2, -y / 2, 0}, {x / 2, y / 2, 0}, {-x / 2, y / 2, 0}}, z));
    part.massProperties = MassRecord(x * y * z * density, z, {x * x / 12, y * y / 12, z * z / 12});
}

void MakeDisc(creo::Model& part, double radius, double height, double density) {
    part.tessellate = [=](double chordHeight) {
        const double halfStep = std::acos(1 - std::min(chordHeight / radius, 1.0));
        const int steps = std::max(4, static_cast<int>(std::ceil(pi / halfStep)));
        std::vector<ProTriple> outline;
        for (int step = 0; step < steps; ++step) {
            const double angle = 2 * pi * step / steps;
            outline.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
        }
        return std::make_shared<const creo::Mesh>(Prism(outline, height));
    };
    const double square = radius * radius;
    part.massProperties = MassRecord(pi * square * height * density, height,
                                     {square / 4, square / 4, height * height / 12});
}

creo::Model& AddDeck(creo::Session& creo) {
    creo::Model& deck = creo.AddPart(L"DECK", creo::kMillimetreGram);
    MakeBlock(deck, {600, 300, 10}, 0.0027);  // aluminium
    deck.color = {0.8, 0.8, 0.85};

    deck.AddFeature(20, kCurveFeature, L"HANDLE")
        .AddCurve(21, {{-300, -100, 10}, {-400, -100, 800}, {-400, 100, 800}, {-300, 100, 10}})
        .colorCode = creo.AddColor({0, 0.5, 1});

    creo::Feature& marks = deck.AddFeature(30, kPointFeature, L"MARK");
    marks.AddPoint(31, {0, 0, 10});
    marks.AddPoint(32, {280, 0, 10}).layers = {deck.AddLayer(kLayerBlanked)};
    return deck;
}

creo::Model& AddCaster(creo::Session& creo) {
    creo::Model& bracket = creo.AddPart(L"BRACKET");
    MakeBlock(bracket, {40, 8, 60}, 7.85e-6);  // steel
    bracket.color = {0.4, 0.4, 0.4};

    creo::Model& wheel = creo.AddPart(L"WHEEL", creo::kInchPound);
    MakeDisc(wheel, 1.5, 1, 0.041);  // nylon
    wheel.color = {1, 0.5, 0};

    creo::Model& caster = creo.AddAssembly(L"CASTER");
    caster.AddComponent(5, bracket, Placed({0, 0, -60}));
    caster.AddComponent(6, wheel, Placed({10, -4, -50}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}));
    return caster;
}

}  // namespace

creo::Model& AddSampleModel(creo::Session& creo) {
    creo.pointColorCode = creo.AddColor({1, 1, 0});

    creo::Model& crate = creo.AddPart(L"CRATE");
    MakeBlock(crate, {200, 200, 150}, 5e-7);  // pine
    crate.color = {0.6, 0.4, 0.2};

    creo::Model& caster = AddCaster(creo);
    creo::Model& trolley = creo.AddAssembly(L"TROLLEY");
    trolley.AddComponent(40, AddDeck(creo));
    trolley.AddComponent(41, caster, Placed({-250, 0, 0}));
    trolley.AddComponent(42, caster, Placed({250, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
    trolley.AddComponent(43, crate, Placed({100, 0, 10})).hidden = true;
    return trolley;
}

}  // namespace host
