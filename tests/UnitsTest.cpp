#include "CreoPaTopLevelModel.h"
#include "CreoTest.h"

namespace tq::Morvane {
namespace {

using namespace std::string_literals;
using Units = CreoTest;
using Factors = std::pair<double, double>;

Factors FactorsOf(creo::Model& model) {
    const CreoPaTopLevelModel node(&model);
    return {node.LengthFactor(), node.MassFactor()};
}

TEST_F(Units, FactorsLeadToMetresAndKilograms) {
    EXPECT_EQ(FactorsOf(creo.AddPart(L"P", creo::kMillimetreKilogram)), Factors(0.001, 1));
    EXPECT_EQ(FactorsOf(creo.AddPart(L"P", creo::kMetreKilogram)), Factors(1, 1));
    EXPECT_EQ(FactorsOf(creo.AddAssembly(L"A", creo::kInchPound)), Factors(0.0254, 0.45359237));
}

TEST_F(Units, TheLengthUnitHasTheType0AndTheMassUnit1) {
    EXPECT_EQ(CallsOf([&] { FactorsOf(creo.AddPart(L"P")); }, "ProUnit"),
              (Texts{"ProUnitsystemUnitGet(0)", "ProUnitsystemUnitGet(1)",
                     "ProUnitsystemUnitGet(0)", "ProUnitConversionCalculate",
                     "ProUnitsystemUnitGet(1)", "ProUnitConversionCalculate"}));
}

TEST_F(Units, TheTargetIsTheFirstSystemWithMksInItsPlace) {
    const std::wstring before(23, L'-');
    const struct {
        std::wstring name;
        bool matches;
    } cases[] = {
        {before + L"MKS", true},
        {before + L"MKS, more", true},
        {L"MKS", false},
        {before + L"MK", false},
        {before + L"mks", false},
        {before + L"-MKS", false},
        {before.substr(1) + L"MKS-", false},
        {L"short\0"s + before.substr(6) + L"MKS", false},
    };
    for (const auto& [name, matches] : cases) {
        creo::Model& part = creo.AddPart(L"P", {L"own", 8, 32, 100});
        part.unitSystems = {{name, 2, 4}, creo::kMetreKilogram};
        EXPECT_EQ(FactorsOf(part), matches ? Factors(4, 8) : Factors(8, 32)) << name;
    }
}

TEST_F(Units, AFactorThatCannotBeComputedIsOne) {
    creo::Model& part = creo.AddPart(L"P", creo::kInchPound);
    for (const char* call : {"ProMdlPrincipalunitsystemGet", "ProUnitsystemUnitGet",
                             "ProMdlUnitsystemsCollect", "ProUnitConversionCalculate"}) {
        Fail({call});
        EXPECT_EQ(FactorsOf(part), Factors(1, 1)) << call;
    }

    creo.fails = [seen = 0](std::string_view call) mutable {
        return call == "ProUnitConversionCalculate" && ++seen == 1;
    };
    EXPECT_EQ(FactorsOf(part), Factors(1, 0.45359237));

    part.unitSystems = {creo::kInchPound, creo::kMillimetreGram};
    EXPECT_EQ(FactorsOf(part), Factors(1, 1));
}

TEST_F(Units, SystemsThatCannotBeCountedAreReportedAndNotFreed) {
    Fail({"ProArraySizeGet"});
    Factors factors(7, 7);
    EXPECT_EQ(GetUnitFactors(&creo.AddPart(L"P"), factors.first, factors.second), kFailure);
    EXPECT_EQ(factors, Factors(7, 7));
    leftAlive.arrays = 1;
}

}  // namespace
}  // namespace tq::Morvane
