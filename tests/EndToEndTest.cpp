#include <algorithm>
#include <set>

#include "PluginTest.h"
#include "SampleModel.h"

namespace tq::Morvane {
namespace {

Point3d InTopLevelFrame(Point3d point, const CADObj& owner) {
    for (const CADObj* object = &owner; object; object = object->GetParent()) {
        const Transform transform = object->GetTransform();
        const auto& axes = transform.rotation.rows;
        const auto turned = [&](std::size_t i) {
            return point.x * axes[0][i] + point.y * axes[1][i] + point.z * axes[2][i];
        };
        const Point3d& shift = transform.translation;
        point = {turned(0) + shift.x, turned(1) + shift.y, turned(2) + shift.z};
    }
    return point;
}

// Every edge is run along exactly once in each direction.
bool IsClosed(const FacetedModel& mesh) {
    std::multiset<std::pair<unsigned, unsigned>> edges;
    for (const FacetedModel::Facet& facet : mesh.GetFacets()) {
        const auto [a, b, c] = facet.corners;
        edges.insert({{a, b}, {b, c}, {c, a}});
    }
    return !edges.empty() && std::all_of(edges.begin(), edges.end(), [&](const auto& edge) {
        return edges.count({edge.second, edge.first}) == 1;
    });
}

double Volume(const FacetedModel& mesh) {
    const auto vertex = [&](unsigned number) {
        return mesh.GetVertices().value(static_cast<int>(number) - 1);
    };
    double volume = 0;
    for (const FacetedModel::Facet& facet : mesh.GetFacets()) {
        const Point3d a = vertex(facet.corners[0]);
        const Point3d b = vertex(facet.corners[1]);
        const Point3d c = vertex(facet.corners[2]);
        volume += a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) +
                  a.z * (b.x * c.y - b.y * c.x);
    }
    return volume / 6;
}

using EndToEnd = PluginTest;

TEST_F(EndToEnd, TheInchWheelOfTheSwivelledCasterArrivesInMetresAndKilograms) {
    creo.currentModel = &host::AddSampleModel(creo);
    std::vector<Point3d> placedVertices;
    FacetedModel mesh;
    double mass = 0;
    vuq.run = [&](const VUQBaker& baker) {
        const CADCompositeObj& caster = Item(baker.model.Composites(), 2);
        const CADSolid& wheel = Item(Item(caster.Composites(), 1).Solids());
        mesh = wheel.GetFacetedModel(3);
        mass = wheel.GetMIP().GetMass();
        for (const Point3d& vertex : mesh.GetVertices()) {
            placedVertices.push_back(InTopLevelFrame(vertex, wheel));
        }
        return 0;
    };
    ASSERT_EQ(RunCommand(), 0);

    // The rim's point (1.5, 0, 1) in is (38.1, 0, 25.4) mm. With its z along the caster's -y and
    // moved by (10, -4, -50), that is (48.1, -29.4, -50); turned a quarter about z and moved by
    // (250, 0, 0), it is (279.4, 48.1, -50). It is the first of the top face, after 87 below.
    EXPECT_TRUE(IsNear(placedVertices.at(87), {0.2794, 0.0481, -0.05}));
    EXPECT_TRUE(IsClosed(mesh));
    // 0.041 lb/in3 is 1134.876 kg/m3, and 87 sides hold 99.913 % of their circle.
    EXPECT_NEAR(mass, 0.131456, 1e-6);
    EXPECT_NEAR(Volume(mesh) * 1134.876 / mass, 0.99913, 1e-5);
}

}  // namespace
}  // namespace tq::Morvane
