#include "CreoPaTopLevelModel.h"
#include "CreoTest.h"

namespace tq::Morvane {
namespace {

class Solids : public CreoTest {
protected:
    creo::Model& part = creo.AddPart(L"PART", creo::kMillimetreGram);
    const CreoPaTopLevelModel root{&part};
};

TEST_F(Solids, APartGivesANewSolidAtEveryRequest) {
    part.itemId = 42;
    CADObjCollection<CADSolid>& solids = *root.Solids();
    EXPECT_TRUE(solids.IsDone());
    EXPECT_EQ(solids.CurrentItem(), nullptr);

    solids.First();
    EXPECT_NE(solids.CurrentItem(), solids.CurrentItem());
    EXPECT_EQ(creo.Alive().selections, 2U);
    EXPECT_EQ(Labels(&solids), Texts{".42 SOLID_42"});
    EXPECT_EQ(solids.CurrentItem(), nullptr);

    Fail({"ProMdlToModelitem"});
    EXPECT_EQ(Labels(&solids), Texts{".0 SOLID_0"});
}

TEST_F(Solids, ColoursAreTruncated) {
    const CADSolid& solid = Item(root.Solids());
    part.color = {1.0, 0.5, 0.999};
    EXPECT_EQ(solid.GetColor(), Color(255, 127, 254));

    // With the x87's extra precision, most levels would come back one too low.
    for (int level = 0; level <= 255; ++level) {
        part.color[0] = level / 255.0;
        EXPECT_EQ(solid.GetColor().red, level);
    }
    Fail({"ProSurfaceAppearancepropsGet"});
    EXPECT_EQ(solid.GetColor(), Color());
}

TEST_F(Solids, MassPropertiesAreScaledByThePartsOwnUnitsAndKeepTheirSigns) {
    part.units = {L"Centimetre Gram Second", 0.01, 0.001};
    part.massProperties = {2500, {10, -20, 30}, {{{4e6, -1e6, 2e6}, {7, 5e6, -3e6}, {8, 9, 6e6}}}};
    creo::Model& top = creo.AddAssembly(L"TOP", creo::kInchPound);
    top.AddComponent(1, part);
    const CreoPaTopLevelModel assembly(&top);
    const CADSolid& solid = Item(Item(assembly.Composites()).Solids());

    const MIP mip = solid.GetMIP();
    const auto [xx, yy, zz] = mip.GetMoments();
    const auto [xy, xz, yz] = mip.GetProducts();
    EXPECT_DOUBLE_EQ(mip.GetMass(), 2.5);
    EXPECT_TRUE(IsNear(mip.GetCOFM(), {0.1, -0.2, 0.3}));
    EXPECT_TRUE(IsNear({xx, yy, zz}, {0.4, 0.5, 0.6}));
    EXPECT_TRUE(IsNear({xy, xz, yz}, {-0.1, 0.2, -0.3}));

    Fail({"ProSolidMassPropertyGet"});
    EXPECT_EQ(solid.GetMIP(), MIP());
}

}  // namespace
}  // namespace tq::Morvane
