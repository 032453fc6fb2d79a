// What the Pro* calls share: the handles that are out, and the one way in which a call is served.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "CreoSession.h"

namespace creo {

// Ends a call with kFailure. It never leaves Serve.
struct Refusal {
    enum Cause { kNoAnswer, kNullHandle, kMisuse } cause = kNoAnswer;
    const char* reason = "";
};

inline void Require(bool holds, const char* otherwise) {
    if (!holds) throw Refusal{Refusal::kMisuse, otherwise};
}

// The handles of one kind that are out, and what each stands for.
template <class T>
struct Handles : std::unordered_map<const void*, T> {
    T& Find(const void* handle) {
        if (!handle) throw Refusal{Refusal::kNullHandle};
        const auto entry = this->find(handle);
        Require(entry != this->end(), "a handle that was never issued, or has been freed");
        return entry->second;
    }

    template <class Handle>
    void Free(Handle* handle) {
        Find(*handle);
        this->erase(*handle);
        *handle = nullptr;
    }
};

// Hands out an object of the model under its own address.
template <class Handle, class T>
Handle Lend(Handles<T*>& handles, T& object) {
    handles.emplace(&object, &object);
    return reinterpret_cast<Handle>(&object);
}

struct Array {
    std::vector<std::byte> bytes;
    int count;
    std::shared_ptr<const Mesh> mesh;  // what a tessellation's records point into
};

inline bool IsWholeModel(const ProModelitem& item, const Model& owner) {
    return item.type == owner.type && item.id == owner.itemId;
}

inline std::span<const int> IdsOf(const ProAsmcomppath& path) {
    Require(path.count >= 0 && path.count <= kMaxPathDepth, "a path longer than its table");
    return {path.ids.begin(), path.ids.begin() + path.count};
}

struct State {
    explicit State(Session& session) : session(session) {}

    // Under a number that is never used again, so that a stale handle cannot pass for a new one.
    template <class Handle, class T>
    Handle Issue(Handles<T>& handles, T value) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the handle is never followed
        const auto handle = reinterpret_cast<Handle>(++lastSerial);
        handles.emplace(handle, std::move(value));
        return handle;
    }

    template <class T>
    ProArray IssueArray(const std::vector<T>& items, const std::shared_ptr<const Mesh>& mesh = {}) {
        return IssueBytes(std::as_bytes(std::span(items)), static_cast<int>(items.size()), mesh);
    }
    ProArray IssueBytes(std::span<const std::byte> bytes, int count,
                        std::shared_ptr<const Mesh> mesh = {});

    void FreeArray(ProArray* array);

    Model& ModelOf(ProMdl handle) { return *models.Find(handle); }
    Feature& FeatureOf(const ProFeature& item);
    Geometry& GeometryOf(const ProGeomitem& item);
    Item& ItemOf(const ProModelitem& item);
    Model& ComponentOf(const ProAsmcomp& item);
    Model& EndOf(const ProAsmcomppath& path);

    Session& session;
    std::deque<Model> modelStore;
    std::unordered_map<int, ProTriple> palette{{kBlack, {0, 0, 0}}};
    std::filesystem::path textFolder, languageFolder, resourceFolder;

    Handles<Model*> models;
    Handles<Geometry*> curves, points;
    Handles<Feature*> values;
    Handles<Command*> commands;
    Handles<Array> arrays;
    Handles<std::string> selections;  // as the record shows them
    Handles<std::vector<ProElementStep>> elementPaths;
    std::uintptr_t lastSerial = 0;
    // The storage of the arrays freed last. An array's handle is its address, and a stale one must
    // not pass for a new array's. Full from the start, so that a leak shows in the count of blocks.
    std::vector<std::vector<std::byte>> quarantine{256, std::vector<std::byte>(1)};
    std::size_t arraysFreed = 0;
};

State& CurrentState();

struct Call {
    using Argument =
        std::variant<std::monostate, int, double, const char*, const wchar_t*, ProSelection>;

    const char* name = "";
    std::array<Argument, 4> shown{};  // in the record
};

// Records the call, and says whether it may go ahead.
bool Admit(State& state, const Call& call);
void Note(State& state, const Call& call, const Refusal& refusal);

// Every call goes through here. Its body checks all its inputs before it writes an output. A call
// that frees something allocates nothing unless it is recorded or refused: destructors make them.
template <class Body>
ProStatus Serve(const Call& call, Body body) {
    State& state = CurrentState();
    if (!Admit(state, call)) return kFailure;
    try {
        body(state);
        return kSuccess;
    } catch (const Refusal& refusal) {
        Note(state, call, refusal);
        return kFailure;
    }
}

// A text as a field of fixed size: cut to fit, and ended by a zero.
template <std::size_t Size>
void CopyText(std::wstring_view text, std::array<wchar_t, Size>& field) {
    field = {};
    text.copy(field.data(), Size - 1);
}

}  // namespace creo
