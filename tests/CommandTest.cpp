#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "PluginTest.h"

namespace tq::Morvane {
namespace {

class Command : public PluginTest {
protected:
    Command() {
        creo.currentModel = &part;
        part.AddFeature(2, 931).AddPoint(3, {});
        Load();
    }

    // The calls of a run, into the TOOLKIT and the VUQ libraries. Those that build the node show
    // as one "node"; its end shows as the freeing of its point's selection.
    Texts Steps(const std::function<void()>& run, std::string_view throwingCall = {}) {
        vuq.run = [](const VUQBaker&) { return 17; };
        vuq.onCall = [this, throwingCall](std::string_view call) {
            recorded.emplace_back(call);
            if (call == throwingCall) throw std::runtime_error("thrown");
        };
        Texts steps = CallsOf(run);
        const auto first = std::find(steps.begin(), steps.end(), "ProMdlTypeGet");
        const auto end = std::find(first, steps.end(), "CreateVUQBaker");
        if (first != end) steps.insert(steps.erase(first, end), "node");
        return steps;
    }

    std::string ModelPath() {
        EXPECT_EQ(RunCommand(), 0);
        EXPECT_EQ(vuq.dialog.state.modelPath.back(), '\0');
        return vuq.dialog.state.modelPath.data();
    }

    creo::Model& part = creo.AddPart(L"BRACKET");
};

TEST_F(Command, TakesItsStepsInOrderOnEveryRun) {
    const Texts expected{"ProMdlCurrentGet",  "ProMdlDataGet",        "WideToNarrow",
                         "WideToNarrow",      "WideToNarrow",         "WideToNarrow",
                         "crtVUQDialog",      "setAboutInfo",         "node",
                         "CreateVUQBaker",    "setAdvMode",           "setVuqBacker",
                         "ProSelbufferClear", "ProWindowRefresh(-1)", "execVUQDialog",
                         "RemoveVUQBaker",    "ProSelectionFree"};
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Steps([&] { EXPECT_EQ(RunCommand(), 0); }), expected);
        EXPECT_EQ(vuq.dialog.parent, nullptr);
        EXPECT_TRUE(vuq.dialog.modal);
        EXPECT_EQ((Texts{vuq.dialog.product, vuq.dialog.version, vuq.dialog.platform}),
                  (Texts{"tqCreoPa2VUQ Demo", "1.02.07", "Win32"}));
    }
}

TEST_F(Command, TearsDownInReverseWhenAnExceptionPasses) {
    const Texts endings[] = {
        {"CreateVUQBaker", "ProSelectionFree"},
        {"setAdvMode", "RemoveVUQBaker", "ProSelectionFree"},
        {"execVUQDialog", "RemoveVUQBaker", "ProSelectionFree"},
        {"RemoveVUQBaker", "ProSelectionFree"},
    };
    for (const Texts& ending : endings) {
        const Texts steps =
            Steps([&] { EXPECT_THROW(RunCommand(), std::runtime_error); }, ending.front());
        EXPECT_EQ(Texts(std::find(steps.begin(), steps.end(), ending.front()), steps.end()),
                  ending);
    }
    // The removal that threw has left its baker behind.
    vuq.onCall = nullptr;
    ASSERT_NE(vuq.dialog.baker, nullptr);
    RemoveVUQBaker(*vuq.dialog.baker);
}

TEST_F(Command, CreatesNoDialogWithoutAReadableModel) {
    const auto run = [&] { EXPECT_EQ(RunCommand(), 0); };
    Fail({"ProMdlDataGet"});
    EXPECT_EQ(Steps(run), (Texts{"ProMdlCurrentGet", "ProMdlDataGet"}));
    creo.currentModel = nullptr;
    EXPECT_EQ(Steps(run), Texts{"ProMdlCurrentGet"});
}

TEST_F(Command, FillsTheDialogsRecordByteByByte) {
    std::string expected(560, '\0');
    for (const unsigned offset : {0U, 11U, 16U, 17U, 20U, 41U, 42U, 555U, 557U})
        expected[offset] = 1;
    expected.replace(43, 21, "D:\\models\\BRACKET.PRT");

    RunCommand();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&vuq.dialog.state), 560), expected);
}

TEST_F(Command, TheModelPathKeepsEveryByteOfItsParts) {
    part.device = part.extension = L"";
    part.path = L"\\%3 100%\\";
    part.name = L"%1caf\u00E9%4";
    EXPECT_EQ(ModelPath(), ":\\%3 100%\\%1caf\xC3\xA9%4.");
    creo.narrowsToLatin1 = true;
    EXPECT_EQ(ModelPath(), ":\\%3 100%\\%1caf\xE9%4.");
}

TEST_F(Command, ALongModelPathIsCutBetweenCharacters) {
    part.path = std::wstring(168, L'\u20AC');
    const std::string first506 = "D:" + Repeated("\xE2\x82\xAC", 168);
    const std::pair<std::wstring, std::string> namesAndRests[] = {
        {L"A", "A.PRT"},         {L"AB", "AB.PR"},        {L"A\U0001F529", "A\xF0\x9F\x94\xA9"},
        {L"AB\U0001F529", "AB"}, {L"ABCD\u00E9", "ABCD"},
    };
    for (const auto& [name, rest] : namesAndRests) {
        part.name = name;
        EXPECT_EQ(ModelPath(), first506 + rest);
    }

    // In Latin-1, a degree sign looks like the inside of a UTF-8 character. Device and path stay in
    // UTF-8, since at one byte a character the fields are too short to reach the limit.
    part.name = std::wstring(9, L'\u00B0');
    creo.fails = [this, narrowed = 0](std::string_view call) mutable {
        if (call == "WideToNarrow") creo.narrowsToLatin1 = ++narrowed > 2;
        return false;
    };
    EXPECT_EQ(ModelPath(), first506 + std::string(5, '\xB0'));
}

TEST_F(Command, AllPointsHaveTheColourThatCreoGaveFirst) {
    part.AddFeature(4, 931).AddPoint(5, {});
    Color expected(255, 127, 0);
    vuq.run = [&](const VUQBaker& baker) {
        for (const CADPoint* point : Items(baker.model.Points())) {
            EXPECT_EQ(point->GetColor(), expected);
        }
        return 0;
    };
    creo.pointColorCode = creo.AddColor({1, 0.5, 0});
    EXPECT_EQ(CallsOf([&] { RunCommand(); }, "ProColorByType"), Texts{"ProColorByTypeGet(10010)"});
    creo.pointColorCode = creo.AddColor({0, 0, 1});
    EXPECT_EQ(CallsOf([&] { RunCommand(); }, "ProColor"), Texts{});

    Load();
    Fail({"ProColorByTypeGet"});
    expected = Color();
    EXPECT_EQ(CallsOf([&] { RunCommand(); }, "ProColor"), Texts{"ProColorByTypeGet(10010)"});
}

TEST_F(Command, TheTextsThatItHandsOutOutliveTheModule) {
    part.AddFeature(4, 949, L"LINE").AddCurve(5, {});
    creo.currentModel = &creo.AddAssembly(L"TOP");
    creo.currentModel->AddComponent(7, part);
    QStringList kept;
    vuq.run = [&](const VUQBaker& baker) {
        const CADCompositeObj& node = Item(baker.model.Composites());
        const CADObj* const objects[] = {&baker.model, &node, &Item(node.Solids()),
                                         &Item(node.Curves()), &Item(node.Points())};
        for (const CADObj* object : objects) {
            kept << object->GetId() << object->GetUniqueId() << object->GetName();
        }
        return 0;
    };
    RunCommand();
    plugin.reset();
    EXPECT_EQ(kept.join(u' ').toStdString(),
              "  WorkPart .7 .7 BRACKET_7 .7.1 .7.1 SOLID_1 .7.5 .7.5 LINE_5 .7.3 .7.3 _3");
}

TEST_F(Command, TheDialogHighlightsClearsAndRefreshesAndKeepsNothing) {
    vuq.run = [&](const VUQBaker& baker) {
        const creo::Resources before = creo.Alive();
        Texts calls = CallsOf([&] { vuq::Run(baker); });
        std::erase_if(calls, [](const std::string& call) {
            return !call.starts_with("ProSelectionDisplay") &&
                   !call.starts_with("ProSelectionUn") && !call.starts_with("ProWindow");
        });
        EXPECT_EQ(calls, (Texts{"ProSelectionDisplay(2)", "ProSelectionDisplay(1)",
                                "ProSelectionUnhighlight(2)", "ProSelectionUnhighlight(1)",
                                "ProWindowRefresh(-1)"}));
        EXPECT_EQ(creo.Alive(), before);
        return 0;
    };
    RunCommand();
    EXPECT_NE(output.text, "");
}

}  // namespace
}  // namespace tq::Morvane
