// What a caller must free: arrays, tessellations, selections and element paths.
#include "State.h"

using namespace creo;

ProStatus ProArrayAlloc(int count, int elementSize, int growth, ProArray* array) {
    return Serve({__func__, {count, elementSize, growth}}, [&](State& state) {
        Require(count >= 0 && elementSize > 0 && growth > 0, "an impossible size");
        const std::vector<std::byte> zeros(static_cast<std::size_t>(count) *
                                           static_cast<std::size_t>(elementSize));
        *array = state.IssueBytes(zeros, count);
    });
}

ProStatus ProArraySizeGet(ProArray array, int* count) {
    return Serve({__func__}, [&](State& state) { *count = state.arrays.Find(array).count; });
}

ProStatus ProArrayFree(ProArray* array) {
    return Serve({__func__}, [&](State& state) {
        Require(!state.arrays.Find(*array).mesh, "a tessellation");
        state.FreeArray(array);
    });
}

ProStatus ProPartTessellate(ProMdl part, double chordHeight, double angleControl, int includeQuilts,
                            ProArray* surfaces) {
    return Serve({__func__, {chordHeight, angleControl, includeQuilts}}, [&](State& state) {
        const Model& model = state.ModelOf(part);
        Require(model.type == kPartModel, "not a part");
        Require(chordHeight > 0, "a chord height that is not positive");
        const std::shared_ptr<const Mesh> mesh = model.tessellate(chordHeight);
        std::vector<ProSurfaceMesh> records;
        records.reserve(mesh->size());
        for (const auto& [vertices, facets] : *mesh) {
            records.push_back({static_cast<int>(vertices.size()), vertices.data(),
                               static_cast<int>(facets.size()), facets.data()});
        }
        *surfaces = state.IssueArray(records, mesh);
    });
}

ProStatus ProPartTessellationFree(ProArray* surfaces) {
    return Serve({__func__}, [&](State& state) {
        Require(state.arrays.Find(*surfaces).mesh != nullptr, "not a tessellation");
        state.FreeArray(surfaces);
    });
}

ProStatus ProSelectionAlloc(const ProAsmcomppath* path, const ProModelitem* item,
                            ProSelection* selection) {
    return Serve({__func__}, [&](State& state) {
        const Model& owner = state.ModelOf(item->owner);
        Require(&state.EndOf(*path) == &owner, "the path does not lead to the item's owner");
        if (!IsWholeModel(*item, owner)) state.ItemOf(*item);
        std::string ids;
        for (const int id : IdsOf(*path)) ids += std::to_string(id) + '/';
        *selection = state.Issue<ProSelection>(state.selections, ids + std::to_string(item->id));
    });
}

ProStatus ProSelectionDisplay(ProSelection selection) {
    return Serve({__func__, {selection}}, [&](State& state) { state.selections.Find(selection); });
}

ProStatus ProSelectionUnhighlight(ProSelection selection) {
    return Serve({__func__, {selection}}, [&](State& state) { state.selections.Find(selection); });
}

ProStatus ProSelectionFree(ProSelection* selection) {
    return Serve({__func__}, [&](State& state) { state.selections.Free(selection); });
}

ProStatus ProElempathAlloc(ProElempath* path) {
    return Serve({__func__},
                 [&](State& state) { *path = state.Issue<ProElempath>(state.elementPaths, {}); });
}

ProStatus ProElempathDataSet(ProElempath path, const ProElementStep* steps, int count) {
    return Serve({__func__, {steps->type, steps->value, count}},
                 [&](State& state) { state.elementPaths.Find(path).assign(steps, steps + count); });
}

ProStatus ProElempathFree(ProElempath* path) {
    return Serve({__func__}, [&](State& state) { state.elementPaths.Free(path); });
}
