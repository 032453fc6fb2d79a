#include "CreoPaTopLevelModel.h"
#include "CreoTest.h"

namespace tq::Morvane {
namespace {

class Datums : public CreoTest {
protected:
    creo::Model& part = creo.AddPart(L"PART");
    creo::Feature& feature = part.AddFeature(5, 949, L"CRV_1");
    creo::Geometry& curve = feature.AddCurve(40, {{1000, 250, 0}, {0, 0, -500}});
    creo::Geometry& point = feature.AddPoint(41, {10, 20, 30});
};

TEST_F(Datums, AreCollectedOnceInTheOrderOfTheirFeatures) {
    feature.AddCurve(42, {}).curveType = 40;
    feature.AddCurve(39, {}).curveType = 41;
    creo::Feature& points = part.AddFeature(3, 931, L"PNT0");
    points.AddPoint(7, {});
    points.AddCurve(8, {});
    part.AddFeature(4, 930).AddPoint(9, {});
    part.AddFeature(2, 949, L"LAST").AddCurve(10, {});
    const CreoPaTopLevelModel root(&part);
    feature.AddCurve(11, {});

    EXPECT_EQ(root.Curves()->CurrentItem(), nullptr);
    EXPECT_EQ(Labels(root.Curves()), (Texts{".40 CRV_1_40", ".39 CRV_1_39", ".10 LAST_10"}));
    EXPECT_EQ(root.Curves()->CurrentItem(), nullptr);
    EXPECT_EQ(Labels(root.Points()), (Texts{".41 CRV_1_41", ".7 PNT0_7"}));
    EXPECT_EQ(Items(root.Points()), Items(root.Points()));
}

// The stand-in shares the host's numbers with the adapter, so only literals can pin them.
TEST_F(Datums, CreoIsAskedWithItsOwnNumbers) {
    const auto build = [&] { const CreoPaTopLevelModel root(&part); };
    EXPECT_EQ(CallsOf(build, "ProAsmcomppath"), Texts{"ProAsmcomppathInit(-1, 0)"});
    EXPECT_EQ(CallsOf(build, "ProArrayAlloc"), Texts(4, "ProArrayAlloc(0, 4, 1)"));
    EXPECT_EQ(CallsOf(build, "ProElempathDataSet"), Texts(2, "ProElempathDataSet(1, 1964, 1)"));
    EXPECT_EQ(CallsOf(build, "ProFeatureGeomitemVisit"),
              (Texts{"ProFeatureGeomitemVisit(62)", "ProFeatureGeomitemVisit(66)"}));
}

TEST_F(Datums, TakeTheirFeaturesNameWholeOrNone) {
    const std::pair<decltype(feature.name), std::string> names[] = {
        {L"A%1", "A%1"},
        {L"\u00C4%0", "\xC3\x84%0"},
        {std::wstring(300, L'N'), std::string(300, 'N')},
        {L"\xD800", ""},  // has no 8-bit form
        {1234, ""},
    };
    for (const auto& [name, expected] : names) {
        feature.name = name;
        const CreoPaTopLevelModel root(&part);
        EXPECT_EQ(Labels(root.Curves()), Texts{".40 " + expected + "_40"});
        EXPECT_EQ(Labels(root.Points()), Texts{".41 " + expected + "_41"});
    }
}

TEST_F(Datums, AFailedVisitKeepsWhatItMadeAndTheWalkGoesOn) {
    feature.AddCurve(42, {});
    feature.AddCurve(43, {});
    part.AddFeature(6, 949, L"NEXT").AddCurve(44, {});
    creo.fails = [seen = 0](std::string_view call) mutable {
        return call == "ProCurveTypeGet" && ++seen == 2;
    };
    EXPECT_EQ(Labels(CreoPaTopLevelModel(&part).Curves()), (Texts{".40 CRV_1_40", ".44 NEXT_44"}));
}

TEST_F(Datums, AreInMetresByTheUnitOfTheirOwnModel) {
    creo::Model& top = creo.AddAssembly(L"TOP", creo::kInchPound);
    top.AddComponent(12, part);
    curve.colorCode = creo.AddColor({1.0, 0.5, 0.0});
    const CreoPaTopLevelModel root(&top);
    const CADCompositeObj& node = Item(root.Composites());
    const CADCurve& line = Item(node.Curves());

    EXPECT_EQ(line.GetId().toStdString(), ".12.40");
    EXPECT_EQ(line.GetColor(), Color(255, 127, 0));
    EXPECT_EQ(line.GetPolyline(), (QVector<Point3d>{{1, 0.25, 0}, {0, 0, -0.5}}));
    EXPECT_EQ(CallsOf([&] { line.GetPolyline(); }, "ProCurve"),
              Texts{"ProCurveTessellationGet(0.00099)"});
    EXPECT_TRUE(IsNear(Item(node.Points()).GetPosition(), {0.01, 0.02, 0.03}));

    Fail({"ProColormapGet", "ProCurveTessellationGet", "ProPointCoordGet"});
    EXPECT_EQ(line.GetColor(), Color());
    EXPECT_TRUE(line.GetPolyline().isEmpty());
    EXPECT_EQ(Item(node.Points()).GetPosition(), Point3d());
}

TEST_F(Datums, AreHiddenByTheirNodeTheirFeatureTheirFlagOrALayer) {
    creo::Model& top = creo.AddAssembly(L"TOP");
    creo::Feature& component = top.AddComponent(1, part);
    const auto hidden = [&] {
        const CreoPaTopLevelModel root(&top);
        const CADCompositeObj& node = Item(root.Composites());
        return std::pair(Item(node.Curves()).IsHidden(), Item(node.Points()).IsHidden());
    };
    const std::pair<creo::Item*, std::pair<bool, bool>> hides[] = {
        {&feature, {true, true}}, {&curve, {true, false}}, {&point, {false, true}}};
    const std::pair neither(false, false);

    for (const auto& [item, expected] : hides) {
        item->hidden = true;
        EXPECT_EQ(hidden(), expected);
        item->hidden = false;
        for (int status = -1; status <= 6; ++status) {
            item->layers = {part.AddLayer(1), part.AddLayer(status), part.AddLayer(2)};
            EXPECT_EQ(hidden(), status == 3 || status == 5 ? expected : neither) << status;
        }
    }
    component.hidden = true;
    EXPECT_EQ(hidden(), std::pair(true, true));
    component.hidden = feature.visible = false;
    EXPECT_EQ(hidden(), std::pair(true, true));

    feature.hidden = curve.hidden = true;
    point.layers = {part.AddLayer(3)};
    Fail({"ProModelitemIsHidden", "ProFeatureVisibilityGet", "ProLayerDisplaystatusGet"});
    EXPECT_EQ(hidden(), neither);
    for (const char* layerQuery : {"ProLayerItemInit", "ProLayeritemLayersGet"}) {
        Fail({"ProModelitemIsHidden", "ProFeatureVisibilityGet", layerQuery});
        EXPECT_EQ(hidden(), neither) << layerQuery;
    }
}

TEST_F(Datums, KeepTheirFeaturesStateButFollowTheirOwn) {
    const CreoPaTopLevelModel root(&part);
    feature.hidden = point.hidden = true;
    EXPECT_FALSE(Item(root.Curves()).IsHidden());
    EXPECT_TRUE(Item(root.Points()).IsHidden());
}

}  // namespace
}  // namespace tq::Morvane
