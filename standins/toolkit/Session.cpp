#include <charconv>
#include <stdexcept>

#include "State.h"

namespace creo {
namespace {

State* currentState = nullptr;

// Gives an argument's text in the record.
struct ArgumentText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(double number) const {
        std::array<char, 32> text{};
        std::to_chars(text.data(), &text.back(), number, std::chars_format::general, 12);
        return text.data();
    }
    std::string operator()(const char* text) const { return text; }
    std::string operator()(const wchar_t* text) const {
        return std::filesystem::path(text).string();
    }
    std::string operator()(ProSelection handle) const {
        const auto entry = state.selections.find(handle);
        return entry == state.selections.end() ? "?" : entry->second;
    }

    const State& state;
};

std::string CallText(const State& state, const Call& call) {
    std::string arguments;
    for (const Call::Argument& argument : call.shown) {
        if (std::holds_alternative<std::monostate>(argument)) break;
        if (!arguments.empty()) arguments += ", ";
        arguments += std::visit(ArgumentText{state}, argument);
    }
    return arguments.empty() ? call.name : call.name + ('(' + arguments + ')');
}

template <class T>
T& FindItem(std::unordered_map<int, T>& items, const ProModelitem& wanted) {
    const auto entry = items.find(wanted.id);
    Require(entry != items.end() && entry->second.handle.type == wanted.type, "no such item");
    return entry->second;
}

}  // namespace

Session::Session() : state(std::make_unique<State>(*this)) {
    if (currentState) throw std::logic_error("a creo::Session exists already");
    currentState = state.get();
}

Session::~Session() { currentState = nullptr; }

Model& Session::AddModel(int type, const std::wstring& name, const UnitSystem& units) {
    Model& model = state->modelStore.emplace_back();
    state->models.emplace(&model, &model);
    model.type = type;
    model.name = name;
    model.units = units;
    model.unitSystems = {kInchPound, kMetreKilogram, kMillimetreGram, kMillimetreKilogram};
    model.SetMesh({});
    return model;
}

Model& Session::AddPart(const std::wstring& name, const UnitSystem& units) {
    Model& part = AddModel(kPartModel, name, units);
    part.extension = L"PRT";
    part.volumes = 1;
    return part;
}

Model& Session::AddAssembly(const std::wstring& name, const UnitSystem& units) {
    Model& assembly = AddModel(kAssemblyModel, name, units);
    assembly.extension = L"ASM";
    return assembly;
}

int Session::AddColor(ProTriple color) {
    const int code = kBlack + static_cast<int>(state->palette.size());
    state->palette.emplace(code, color);
    return code;
}

Resources Session::Alive() const {
    Resources alive{.selections = state->selections.size(),
                    .elementPaths = state->elementPaths.size()};
    for (const auto& [handle, array] : state->arrays) {
        ++(array.mesh ? alive.tessellations : alive.arrays);
    }
    return alive;
}

State& CurrentState() {
    if (!currentState) throw std::logic_error("a TOOLKIT call without a creo::Session");
    return *currentState;
}

bool Admit(State& state, const Call& call) {
    const Session& session = state.session;
    if (session.record) session.record->push_back(CallText(state, call));
    return !(session.fails && session.fails(call.name));
}

void Note(State& state, const Call& call, const Refusal& refusal) {
    if (refusal.cause == Refusal::kNullHandle) state.session.callsGivenNull.insert(call.name);
    if (refusal.cause == Refusal::kMisuse) {
        state.session.misuses.push_back(std::string(call.name) + ": " + refusal.reason);
    }
}

ProArray State::IssueBytes(std::span<const std::byte> bytes, int count,
                           std::shared_ptr<const Mesh> mesh) {
    Array array{{bytes.begin(), bytes.end()}, count, std::move(mesh)};
    if (array.bytes.empty()) array.bytes.resize(1);  // an empty array needs an address too
    ProArray handle = array.bytes.data();
    arrays.emplace(handle, std::move(array));
    return handle;
}

void State::FreeArray(ProArray* array) {
#ifndef __SANITIZE_ADDRESS__  // which has a quarantine of its own, and sees reads of it too
    arrays.Find(*array).bytes.swap(quarantine[arraysFreed++ % quarantine.size()]);
#endif
    arrays.Free(array);
}

Feature& State::FeatureOf(const ProFeature& item) {
    return FindItem(ModelOf(item.owner).features, item);
}

Geometry& State::GeometryOf(const ProGeomitem& item) {
    return FindItem(ModelOf(item.owner).geometry, item);
}

Item& State::ItemOf(const ProModelitem& item) {
    if (item.type == kFeatureItem) return FeatureOf(item);
    return GeometryOf(item);
}

Model& State::ComponentOf(const ProAsmcomp& item) {
    Model* model = FeatureOf(item).component;
    Require(model != nullptr, "not a component");
    return *model;
}

Model& State::EndOf(const ProAsmcomppath& path) {
    Model* model = &ModelOf(path.owner);
    for (const int id : IdsOf(path)) model = &ComponentOf({kFeatureItem, id, model});
    return *model;
}

}  // namespace creo
