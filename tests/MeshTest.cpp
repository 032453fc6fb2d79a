#include <climits>
#include <limits>

#include "CreoPaTopLevelModel.h"
#include "CreoTest.h"

namespace tq::Morvane {
namespace {

using Vertices = QVector<Point3d>;
using Facets = QVector<FacetedModel::Facet>;

class Mesh : public CreoTest {
protected:
    FacetedModel MeshOf(creo::Mesh surfaces, const creo::UnitSystem& units = creo::kMetreKilogram,
                        int quality = 0) {
        creo::Model& part = creo.AddPart(L"PART", units);
        part.SetMesh(std::move(surfaces));
        return Item(CreoPaTopLevelModel(&part).Solids()).GetFacetedModel(quality);
    }
};

TEST_F(Mesh, TheQualitySetsAChordHeightThatIsTheSameInEveryUnit) {
    const struct {
        int quality;
        creo::UnitSystem units;
        std::string arguments;
    } cases[] = {
        {0, creo::kMillimetreGram, "25.4, 1, 0"},  {1, creo::kMillimetreGram, "2.54, 0.5, 0"},
        {2, creo::kMillimetreGram, "0.254, 1, 0"}, {3, creo::kMillimetreGram, "0.0254, 1, 0"},
        {3, creo::kInchPound, "0.001, 1, 0"},      {4, creo::kInchPound, "1, 1, 0"},
        {-1, creo::kInchPound, "1, 1, 0"},         {INT_MIN, creo::kInchPound, "1, 1, 0"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(CallsOf([&] { MeshOf({}, row.units, row.quality); }, "ProPartTessellate("),
                  Texts{"ProPartTessellate(" + row.arguments + ")"});
    }
}

TEST_F(Mesh, SharedPointsBecomeOneVertexNumberedFromOne) {
    const FacetedModel mesh =
        MeshOf({{{{2000, 0, 0}, {0, 1000, 0}, {0, 0, 500}}, {{2, 0, 1}}},
                {{{0, 0, 500}, {0, 0, 0}, {0, 1000, 0}, {0, 0, 0}}, {{0, 2, 1}, {1, 3, 0}}},
                {{{4000, 0, 0}}, {}}},
               creo::kMillimetreGram);

    EXPECT_EQ(mesh.GetVertices(), (Vertices{{2, 0, 0}, {0, 1, 0}, {0, 0, 0.5}, {}, {4, 0, 0}}));
    EXPECT_EQ(mesh.GetFacets(), (Facets{{3, 1, 2}, {3, 2, 4}, {4, 4, 3}}));
}

TEST_F(Mesh, OnlyEqualPointsAreMerged) {
    const double next = std::nextafter(1.0, 2.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FacetedModel mesh = MeshOf({
        {{{nan, 1, 1}, {1, 1, 1}, {-0.0, 1, 1}}, {{0, 1, 2}}},
        {{{next, 1, 1}, {1, next, 1}, {1, 1, next}}, {{0, 1, 2}}},
        {{{1, nan, 1}, {1, 1, nan}, {1, 1, 1}, {0.0, 1, 1}}, {{0, 1, 2}, {1, 2, 3}}},
    });

    ASSERT_EQ(mesh.GetFacets(), (Facets{{1, 2, 3}, {4, 5, 6}, {7, 8, 2}, {8, 2, 3}}));
    EXPECT_TRUE(std::signbit(mesh.GetVertices().at(2).x));
}

TEST_F(Mesh, AFacetWithACornerOutsideItsSurfaceIsSkipped) {
    const FacetedModel mesh = MeshOf({
        {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{3, 0, 1}, {0, -1, 1}, {2, 1, 0}, {0, 1, INT_MAX}}},
        {{}, {{0, 0, 0}}},
    });
    EXPECT_EQ(mesh.GetFacets(), (Facets{{3, 2, 1}}));
}

TEST_F(Mesh, AFailedTessellationGivesAnEmptyOne) {
    Fail({"ProPartTessellate"});
    FacetedModel mesh;
    EXPECT_EQ(CallsOf(
                  [&] {
                      mesh = MeshOf({{{{1, 0, 0}}, {{0, 0, 0}}}});
                  },
                  "ProPartTess")
                  .back(),
              "ProPartTessellationFree");
    EXPECT_TRUE(mesh.GetVertices().isEmpty() && mesh.GetFacets().isEmpty());
}

}  // namespace
}  // namespace tq::Morvane
