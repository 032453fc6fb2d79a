// The other tests are only as good as the TOOLKIT's stand-in is strict.
#include <gtest/gtest.h>

#include "CreoSession.h"

namespace {

TEST(Toolkit, CountsWhatIsAliveAndRefusesHandlesThatAreNot) {
    creo::Session creo;
    creo::Model& part = creo.AddPart(L"P");
    const ProAsmcomppath root{&part, {}, 0};
    const ProModelitem item{part.type, part.itemId, &part};
    ProArray array = nullptr;
    ProArray tessellation = nullptr;
    ProSelection selection = nullptr;
    ProElempath path = nullptr;
    ProArrayAlloc(0, 4, 1, &array);
    ProPartTessellate(&part, 1, 1, 0, &tessellation);
    ProSelectionAlloc(&root, &item, &selection);
    ProElempathAlloc(&path);
    EXPECT_EQ(creo.Alive(), (creo::Resources{1, 1, 1, 1}));

    ProArray staleArray = array;
    ProSelection staleSelection = selection;
    creo::Model stranger;
    int type = 77;
    ProArrayFree(&array);
    ProArrayAlloc(0, 4, 1, &array);
    ProSelectionFree(&selection);
    ProSelectionAlloc(&root, &item, &selection);
    EXPECT_EQ(ProArrayFree(&staleArray), kFailure);
    EXPECT_EQ(ProSelectionDisplay(staleSelection), kFailure);
    EXPECT_EQ(ProArrayFree(&tessellation), kFailure);
    EXPECT_EQ(ProMdlTypeGet(&stranger, &type), kFailure);
    EXPECT_EQ(creo.misuses.size(), 4U);

    EXPECT_EQ(ProMdlTypeGet(nullptr, &type), kFailure);
    creo.fails = [](std::string_view call) { return call == "ProMdlTypeGet"; };
    EXPECT_EQ(ProMdlTypeGet(&part, &type), kFailure);
    EXPECT_EQ(type, 77);
    EXPECT_EQ(creo.misuses.size(), 4U);

    ProArrayFree(&array);
    ProPartTessellationFree(&tessellation);
    ProSelectionFree(&selection);
    ProElempathFree(&path);
    EXPECT_EQ(creo.Alive(), creo::Resources{});
}

TEST(Toolkit, RefusesASelectionWhosePathLeadsElsewhere) {
    creo::Session creo;
    creo::Model& top = creo.AddAssembly(L"TOP");
    creo::Model& part = creo.AddPart(L"P");
    top.AddComponent(7, part);
    top.AddComponent(9, creo.AddPart(L"Q"));
    const ProModelitem item{part.type, part.itemId, &part};

    ProSelection selection = nullptr;
    for (const ProAsmcomppath& path :
         {ProAsmcomppath{&top, {}, 0}, {&top, {9}, 1}, {&top, {8}, 1}, {&top, {7}, 26}}) {
        EXPECT_EQ(ProSelectionAlloc(&path, &item, &selection), kFailure);
    }
    EXPECT_EQ(selection, nullptr);
    EXPECT_EQ(creo.misuses.size(), 4U);
    const ProAsmcomppath right{&top, {7}, 1};
    EXPECT_EQ(ProSelectionAlloc(&right, &item, &selection), kSuccess);
}

TEST(Toolkit, NarrowsToUtf8) {
    const creo::Session creo;
    std::array<char, 16> text{};
    EXPECT_STREQ(WideToNarrow(text.data(), L"a\u00E9\u20AC\U0001F529"),
                 "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\xA9");
    EXPECT_EQ(WideToNarrow(text.data(), L"z\xD800"), nullptr);
    EXPECT_EQ(WideToNarrow(text.data(), nullptr), nullptr);
    EXPECT_EQ(text[0], 'a');
}

}  // namespace
