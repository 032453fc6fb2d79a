#include "PluginTest.h"

namespace {

using StartUp = PluginTest;

TEST_F(StartUp, RegistersOneCommandThatIsAlwaysAvailable) {
    const Texts expected{
        "ProClientStart",
        "ProClientUseCommonResources",
        kOnWindows ? "ProClientCheckWideCharSize(2)" : "ProClientCheckWideCharSize(4)",
        "ProCmdActionAdd(tqCreoPa2VUQDemo, 5, 1, 1)",
        "ProCmdIconSet(tqCreoPa2VUQ_large.gif)",
        ("ProCmdDesignate(-tqCreoPa2VUQDemo Label, -tqCreoPa2VUQDemo Help, -tqCreoPa2VUQDemo Help, "
         "tqCreoPa2VUQ.i18n)"),
    };
    EXPECT_EQ(CallsOf([&] { EXPECT_EQ(Load(), 0); }), expected);
    for (const int mode : {-1, 0, 1}) EXPECT_EQ(creo.commands.at(0).access(mode), 3);
}

TEST_F(StartUp, MessagesFollowTheLanguageButTheIconDoesNot) {
    const std::filesystem::path folder = "translated";
    create_directories(folder / "text/german");

    Load(folder, L"german");
    EXPECT_EQ(creo.commands.at(0).messageFile, folder / "text/german/tqCreoPa2VUQ.i18n");
    EXPECT_EQ(creo.commands.at(0).iconFile, folder / "text/resource/tqCreoPa2VUQ_large.gif");
    Load(folder, L"french");
    EXPECT_EQ(creo.commands.at(0).messageFile, folder / "text/tqCreoPa2VUQ.i18n");
}

TEST_F(StartUp, SucceedsWhateverTheRegistrationAnswers) {
    Fail({"ProClientCheckWideCharSize", "ProCmdIconSet", "ProCmdDesignate"});
    EXPECT_EQ(CallsOf([&] { EXPECT_EQ(Load(), 0); }, "ProCmd").size(), 3U);
    Fail({"ProCmdActionAdd"});
    EXPECT_EQ(CallsOf([&] { EXPECT_EQ(Load(), 0); }, "ProCmd").size(), 1U);
    Fail({"ProClientStart"});
    EXPECT_EQ(CallsOf([&] { EXPECT_EQ(Load(), kFailure); }), Texts{"ProClientStart"});
}

TEST_F(StartUp, TheOnlyOutputIsOneFlushedLineAtTheEnd) {
    Load();
    EXPECT_EQ(CallsOf([&] { plugin->End(); }), Texts{});
    EXPECT_EQ(output.text, "user_terminate\n");
    EXPECT_EQ(output.flushed, output.text.size());
}

}  // namespace
