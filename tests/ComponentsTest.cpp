#include "CreoPaTopLevelModel.h"
#include "CreoTest.h"

namespace tq::Morvane {
namespace {

class Components : public CreoTest {
protected:
    creo::Model& top = creo.AddAssembly(L"TOP");
    creo::Model& sub = creo.AddAssembly(L"SUB");
    creo::Model& bolt = creo.AddPart(L"BOLT", creo::kInchPound);
};

TEST_F(Components, TheTopLevelNodeHasFixedAnswers) {
    const CreoPaTopLevelModel root(&bolt);
    EXPECT_EQ(root.GetParent(), nullptr);
    EXPECT_TRUE(root.GetId().isEmpty() && root.GetUniqueId().isEmpty());
    EXPECT_EQ(root.GetName().toStdString(), "WorkPart");
    EXPECT_EQ(root.GetTransform(), Transform({0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(root.GetColor(), Color());
    EXPECT_EQ(root.GetMIP(), MIP());
    EXPECT_FALSE(root.IsHidden());
}

TEST_F(Components, TheModelTypeDecidesWhatANodeHolds) {
    top.AddComponent(7, sub);
    top.AddFeature(8, 931).AddPoint(9, {});
    top.volumes = 1;
    const auto childrenSolidsPoints = [](ProMdl model) {
        const CreoPaTopLevelModel root(model);
        EXPECT_EQ(Labels(root.Curves()), Texts{});
        return std::tuple(Items(root.Composites()).size(), Items(root.Solids()).size(),
                          Items(root.Points()).size());
    };

    top.type = 1;
    EXPECT_EQ(childrenSolidsPoints(&top), std::tuple(1U, 0U, 1U));
    top.type = 4;
    EXPECT_EQ(childrenSolidsPoints(&top), std::tuple(0U, 0U, 1U));
    top.type = 2;
    EXPECT_EQ(childrenSolidsPoints(&top), std::tuple(0U, 1U, 1U));
    Fail({"ProMdlTypeGet"});
    EXPECT_EQ(childrenSolidsPoints(&top), std::tuple(0U, 0U, 1U));
    Fail({"ProSldsurfaceVolumesFind"});
    EXPECT_EQ(childrenSolidsPoints(&top), std::tuple(0U, 0U, 1U));
    Fail({});
    top.volumes = 3;
    EXPECT_EQ(childrenSolidsPoints(&top), std::tuple(0U, 1U, 1U));
    top.volumes = 0;
    EXPECT_EQ(childrenSolidsPoints(&top), std::tuple(0U, 0U, 1U));
    EXPECT_EQ(childrenSolidsPoints(nullptr), std::tuple(0U, 0U, 0U));
}

TEST_F(Components, IdsSpellTheChainAndNamesAreLeftAsTheyAre) {
    top.AddComponent(7, sub).type = 1000;
    top.AddFeature(8, 999);
    top.AddComponent(3, sub).status = 5;
    sub.AddComponent(12, bolt);
    const CreoPaTopLevelModel root(&top);
    EXPECT_EQ(Labels(root.Composites()), (Texts{".7 SUB_7", ".3 SUB_3"}));

    const CADCompositeObj& second = Item(root.Composites(), 1);
    const std::string longest = Repeated("\xE2\x82\xAC", 31);
    const std::pair<std::wstring, std::string> names[] = {{L"BOLT", "BOLT"},
                                                          {L"A%1", "A%1"},
                                                          {L"A%0", "A%0"},
                                                          {std::wstring(31, L'\u20AC'), longest}};
    for (const auto& [wide, utf8] : names) {
        bolt.name = wide;
        EXPECT_EQ(Labels(second.Composites()), Texts{".3.12 " + utf8 + "_12"});
    }
}

TEST_F(Components, APlacementIsScaledByTheAssemblyThatHoldsIt) {
    top.AddComponent(1, bolt, creo::Placed({10, 20, 30}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}));
    const CreoPaTopLevelModel root(&top);
    const CADCompositeObj& component = Item(root.Composites());

    EXPECT_TRUE(IsNear(component.GetTransform().translation, {0.01, 0.02, 0.03}));
    EXPECT_EQ(component.GetTransform().rotation, Matrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 9));
    Fail({"ProAsmcompPositionGet"});
    EXPECT_EQ(component.GetTransform(), Transform());
}

TEST_F(Components, HidingOneHidesAllBeneathItButLayersDoNotCount) {
    creo::Feature& outer = top.AddComponent(1, sub);
    creo::Feature& inner = sub.AddComponent(2, bolt);
    inner.layers = {sub.AddLayer(3)};
    const CreoPaTopLevelModel root(&top);
    const CADCompositeObj& subNode = Item(root.Composites());
    const CADCompositeObj& boltNode = Item(subNode.Composites());
    const CADSolid& solid = Item(boltNode.Solids());
    const auto hidden = [&] {
        return std::tuple(subNode.IsHidden(), boltNode.IsHidden(), solid.IsHidden());
    };

    EXPECT_EQ(hidden(), std::tuple(false, false, false));
    outer.hidden = true;
    EXPECT_EQ(hidden(), std::tuple(true, true, true));
    std::swap(outer.hidden, inner.hidden);
    EXPECT_EQ(hidden(), std::tuple(false, true, true));
    Fail({"ProModelitemIsHidden"});
    EXPECT_EQ(hidden(), std::tuple(false, false, false));
}

TEST_F(Components, EveryRequestBuildsANewNodeFromTheListReadAtTheStart) {
    top.AddComponent(7, bolt);
    const CreoPaTopLevelModel root(&top);
    top.AddComponent(8, bolt);
    CADObjCollection<CADCompositeObj>& children = *root.Composites();

    EXPECT_EQ(children.CurrentItem(), nullptr);
    children.First();
    EXPECT_NE(children.CurrentItem(), children.CurrentItem());
    for (int beyond = 0; beyond < 2; ++beyond) {
        children.Next();
        EXPECT_TRUE(children.IsDone());
        EXPECT_EQ(children.CurrentItem(), nullptr);
    }
    EXPECT_EQ(Labels(&children), Texts{".7 BOLT_7"});
}

TEST_F(Components, OneWhoseModelIsMissingIsAnEmptyNodeInItsPlace) {
    top.AddComponent(7, bolt, creo::Placed({1000, 0, 0}));
    const CreoPaTopLevelModel root(&top);
    Fail({"ProAsmcompMdlGet"});

    EXPECT_EQ(Labels(root.Composites()), Texts{".7 _7"});
    EXPECT_EQ(Labels(Item(root.Composites()).Solids()), Texts{});
    EXPECT_TRUE(IsNear(Item(root.Composites()).GetTransform().translation, {1, 0, 0}));
}

}  // namespace
}  // namespace tq::Morvane
