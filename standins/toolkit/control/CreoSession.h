// The control interface of the TOOLKIT's stand-in, for the host and the tests.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CreoModel.h"

namespace creo {

struct Command {
    std::string name;
    ProActionCallback action = nullptr;
    ProAccessCallback access = nullptr;
    std::filesystem::path iconFile, messageFile;
    std::string labelKey, helpKey;
};

// What has been handed out and not yet freed.
struct Resources {
    bool operator==(const Resources&) const = default;

    std::size_t arrays = 0, selections = 0, elementPaths = 0, tessellations = 0;
};

struct State;

// A running Creo. The Pro* calls work on it, so one must exist for them, and only one.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A part starts with one volume and an empty mesh.
    Model& AddPart(const std::wstring& name, const UnitSystem& units = kMillimetreKilogram);
    Model& AddAssembly(const std::wstring& name, const UnitSystem& units = kMillimetreKilogram);
    int AddColor(ProTriple color);

    Model* currentModel = nullptr;
    int pointColorCode = kBlack;
    bool narrowsToLatin1 = false;  // in place of UTF-8, like a Creo on a Western code page
    std::deque<Command> commands;

    // While set, receives every call with its plain arguments: "ProWindowRefresh(-1)". A selection
    // shows as the ids of its path and its item: "ProSelectionDisplay(7/3/12)".
    std::vector<std::string>* record = nullptr;
    // While set, is asked before every call, by name, whether that call is to fail.
    std::function<bool(std::string_view call)> fails;

    Resources Alive() const;
    // Calls refused for a fault of the caller, such as a handle that was freed, with the reason.
    std::vector<std::string> misuses;
    // Calls that failed for a null handle, which is no misuse.
    std::set<std::string_view> callsGivenNull;

private:
    Model& AddModel(int type, const std::wstring& name, const UnitSystem& units);

    std::unique_ptr<State> state;
};

}  // namespace creo
