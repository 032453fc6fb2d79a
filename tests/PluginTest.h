#pragma once

#include <iostream>
#include <optional>

#include "CreoTest.h"
#include "Plugin.h"
#include "VUQControl.h"

#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

// Takes over standard output. It has its room beforehand, because a stream would swallow the
// exception of a failed allocation.
class CapturedOutput : public std::streambuf {
public:
    CapturedOutput() : previous(std::cout.rdbuf(this)) { text.reserve(1 << 16); }
    ~CapturedOutput() override { std::cout.rdbuf(previous); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::string text;
    std::size_t flushed = 0;

private:
    int overflow(int character) override {
        text += static_cast<char>(character);
        return character;
    }
    int sync() override {
        flushed = text.size();
        return 0;
    }

    std::streambuf* previous;
};

// Works on the module that is shipped, loaded afresh for each test.
class PluginTest : public CreoTest {
protected:
    ~PluginTest() override {
        EXPECT_EQ(vuq.bakersAlive, 0);
        vuq = {};
    }

    int Load(const std::filesystem::path& folder = PACKAGE_DIR,
             const std::wstring& language = L"english") {
        plugin.reset();
        creo.commands.clear();
        return plugin.emplace(PLUGIN_FILE).Start(folder, language);
    }

    int RunCommand() {
        if (!plugin) Load();
        output.text.clear();
        return creo.commands.at(0).action(nullptr);
    }

    CapturedOutput output;
    std::optional<host::Plugin> plugin;
    vuq::Control& vuq = vuq::TheControl();
};
