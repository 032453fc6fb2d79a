#include "CreoPaTopLevelModel.h"
#include "CreoTest.h"

namespace tq::Morvane {
namespace {

class Highlight : public CreoTest {
protected:
    // What is switched, as the ids of the path and of the selected item.
    Texts Switched(const CADObj& object, bool on) {
        const std::string call = on ? "ProSelectionDisplay(" : "ProSelectionUnhighlight(";
        Texts selections = CallsOf([&] { object.Highlight(on); }, call);
        for (std::string& text : selections) {
            text = text.substr(call.size(), text.size() - call.size() - 1);
        }
        return selections;
    }
};

TEST_F(Highlight, GoesLevelByLevelThroughPointsCurvesAndSolidsOfEveryOccurrence) {
    creo::Model& part = creo.AddPart(L"PART");
    part.itemId = 99;
    part.AddFeature(20, 949).AddCurve(21, {});
    part.AddFeature(30, 931).AddPoint(31, {});
    creo::Model& sub = creo.AddAssembly(L"SUB");
    sub.AddComponent(3, part);
    sub.AddFeature(40, 931).AddPoint(41, {});
    creo::Model& top = creo.AddAssembly(L"TOP");
    top.AddComponent(1, sub);
    top.AddComponent(2, part).hidden = true;
    top.AddFeature(50, 949).AddCurve(51, {});
    const CreoPaTopLevelModel root(&top);

    const Texts all{"50", "1/40", "2/30", "2/20", "2/99", "1/3/30", "1/3/20", "1/3/99"};
    EXPECT_EQ(Switched(root, false), all);
    EXPECT_EQ(Switched(root, true), all);
    EXPECT_EQ(Switched(Item(root.Composites()), true),
              (Texts{"1/40", "1/3/30", "1/3/20", "1/3/99"}));
}

TEST_F(Highlight, LeavesOutWhatLiesTooDeepForAPathThoughThatIsPresentedWhole) {
    constexpr int kDepth = 27;
    creo::Model* model = &creo.AddPart(L"PART");
    model->SetMesh({{{{1000, 0, 0}}, {}}});
    for (int level = 0; level < kDepth; ++level) {
        model->AddFeature(2, 931).AddPoint(3, {});
        creo::Model& holder = creo.AddAssembly(L"HOLDER");
        holder.AddComponent(1, *model, creo::Placed({0, 500, 0}));
        model = &holder;
    }
    const CreoPaTopLevelModel root(model);

    const CADCompositeObj* node = &root;
    std::string path;
    Texts reachable;
    for (int depth = 1; depth <= kDepth; ++depth) {
        node = &Item(node->Composites());
        path += "1/";
        if (depth <= 25) reachable.push_back(path + "2");
        EXPECT_EQ(node->GetId(), QStringLiteral(".1").repeated(depth));
        EXPECT_TRUE(IsNear(node->GetTransform().translation, {0, 0.5, 0}));
        EXPECT_EQ(Items(node->Points()).size(), 1U);
    }
    EXPECT_EQ(Item(node->Solids()).GetFacetedModel(0).GetVertices(), (QVector{Point3d(1, 0, 0)}));
    EXPECT_EQ(Switched(root, true), reachable);
}

}  // namespace
}  // namespace tq::Morvane
