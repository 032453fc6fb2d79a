// Whatever fails during a run of the command, Creo is left as it was.
#include <fstream>

#include "Heap.h"
#include "PluginTest.h"

namespace {

using Names = std::set<std::string, std::less<>>;

Names DeclaredCalls() {
    Names names;
    std::ifstream header(TOOLKIT_HEADER);
    for (std::string type, rest; header >> type && std::getline(header, rest);) {
        if (type == "ProStatus" || type == "char*")
            names.insert(rest.substr(1, rest.find('(') - 1));
    }
    return names;
}

class FaultSweep : public PluginTest {
protected:
    FaultSweep() {
        creo::Model& part = creo.AddPart(L"A_PART_WITH_A_LONG_NAME", creo::kInchPound);
        part.SetMesh({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}}});
        creo::Feature& feature = part.AddFeature(2, 949, L"A_FEATURE_WITH_A_LONG_NAME");
        feature.layers = {part.AddLayer(1)};
        feature.AddCurve(3, {{0, 0, 0}, {1, 1, 1}}).layers = feature.layers;
        feature.AddPoint(4, {1, 2, 3});
        creo::Model& sub = creo.AddAssembly(L"SUB");
        sub.AddComponent(5, part);
        creo::Model& top = creo.AddAssembly(L"TOP");
        top.AddComponent(6, sub);
        creo.currentModel = &top;
    }

    // Fails the n-th call of a run, releases aside, and if asked all later ones. Says whether the
    // run had that many.
    bool RunFailingCall(int n, bool andLaterOnes) {
        // Loaded afresh, the module asks for the point colour again. That is all that it keeps,
        // and not worth a tenth of a second for each load under Wine.
        if (n == 1 || !kOnWindows) Load();
        int made = 0;
        bool holdsUnitSystems = false;
        creo.fails = [&](std::string_view call) {
            if (call.ends_with("Free")) return false;
            const bool fails = ++made == n || (andLaterOnes && made > n);
            // The one thing that is left behind on purpose: unit systems that cannot be counted.
            if (holdsUnitSystems && fails) ++leftAlive.arrays;
            holdsUnitSystems = call == "ProMdlUnitsystemsCollect" && !fails;
            return fails;
        };
        EXPECT_EQ(RunCommand(), 0);
        creo.fails = nullptr;
        return made >= n;
    }

    void SweepCalls(bool andLaterOnes) {
        int n = 1;
        for (; RunFailingCall(n, andLaterOnes); ++n) {
            ASSERT_EQ(creo.misuses, Texts{}) << "call " << n;
            ASSERT_EQ(creo.Alive(), leftAlive) << "call " << n;
            ASSERT_EQ(vuq.bakersAlive, 0) << "call " << n;
        }
        std::clog << n - 1 << " calls failed in turn\n";

        // A null model and a null array have a meaning for these. Anywhere else, null would be the
        // unset output of a call that failed.
        for (const char* call : {"ProMdlTypeGet", "ProMdlNameGet", "ProMdlPrincipalunitsystemGet",
                                 "ProMdlUnitsystemsCollect", "ProSldsurfaceVolumesFind",
                                 "ProArraySizeGet", "ProPartTessellationFree"}) {
            creo.callsGivenNull.erase(call);
        }
        EXPECT_EQ(creo.callsGivenNull, std::set<std::string_view>{});
    }
};

TEST_F(FaultSweep, TheModelReachesEveryToolkitCall) {
    Names reached;
    creo.fails = [&](std::string_view call) {
        reached.emplace(call);
        return false;
    };
    RunCommand();
    EXPECT_EQ(reached, DeclaredCalls());
}

TEST_F(FaultSweep, EachToolkitCallFailsInTurn) { SweepCalls(false); }

TEST_F(FaultSweep, EachToolkitCallFailsInTurnWithAllLaterOnes) { SweepCalls(true); }

TEST_F(FaultSweep, EachAllocationThrowsInTurn) {
    // The first run also fills the stand-ins' tables, so that all later ones allocate alike.
    RunCommand();
    const std::string soundOutput = output.text;

    int refreshes = 0;
    int removedTooLate = 0;
    creo.fails = [&](std::string_view call) {
        refreshes += call == "ProWindowRefresh" ? 1 : 0;
        return false;
    };
    vuq.onCall = [&](std::string_view call) {
        if (call != "RemoveVUQBaker") return;
        const int before = refreshes;
        vuq.dialog.baker->scene.Refresh();
        // The node holds its two feature arrays for as long as it lives.
        if (refreshes == before || creo.Alive().arrays != 2) ++removedTooLate;
    };

    long n = 1;
    for (;; ++n) {
        const long blocks = heap::Blocks();
        bool threw = false;
        heap::FailAllocation(n);
        try {
            RunCommand();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const bool reached = heap::StopFailing();
        ASSERT_EQ(heap::Blocks(), blocks) << "allocation " << n;
        ASSERT_EQ(threw, reached) << "allocation " << n;
        if (!reached) break;
        ASSERT_EQ(creo.Alive(), creo::Resources{}) << "allocation " << n;
        ASSERT_EQ(vuq.bakersAlive, 0) << "allocation " << n;
        ASSERT_EQ(removedTooLate, 0) << "allocation " << n;

        ASSERT_EQ(RunCommand(), 0);
        ASSERT_EQ(output.text, soundOutput) << "after allocation " << n;
    }
    std::clog << n - 1 << " allocations failed in turn\n";
    EXPECT_GT(n, 100) << "operator new has not been taken over in every module";
}

}  // namespace
