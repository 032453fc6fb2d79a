// Models, their units, their components and their solids.
#include "State.h"

using namespace creo;

namespace {

ProUnitSystemRecord RecordOf(Model& model, const UnitSystem& system) {
    ProUnitSystemRecord record{&model, {}};
    CopyText(system.name, record.name);
    return record;
}

// A model has a handful of unit systems, whatever its size.
const UnitSystem& SystemOf(State& state, const ProUnitSystemRecord& record) {
    Model& model = state.ModelOf(record.owner);
    const auto isMeant = [&](const UnitSystem& system) {
        return RecordOf(model, system).name == record.name;
    };
    if (isMeant(model.units)) return model.units;
    const auto system = std::find_if(model.unitSystems.begin(), model.unitSystems.end(), isMeant);
    Require(system != model.unitSystems.end(), "no such unit system");
    return *system;
}

double SizeOf(State& state, const ProUnitRecord& unit) {
    const UnitSystem& system = SystemOf(state, unit.system);
    Require(unit.type == kLengthUnit || unit.type == kMassUnit, "no such unit type");
    return unit.type == kLengthUnit ? system.metres : system.kilograms;
}

}  // namespace

ProStatus ProMdlCurrentGet(ProMdl* model) {
    return Serve({__func__}, [&](State& state) {
        if (!state.session.currentModel) throw Refusal{Refusal::kNoAnswer};
        *model = state.session.currentModel;
    });
}

ProStatus ProMdlDataGet(ProMdl model, ProModelRecord* data) {
    return Serve({__func__}, [&](State& state) {
        const Model& source = state.ModelOf(model);
        CopyText(source.name, data->name);
        CopyText(source.extension, data->type);
        CopyText(source.path, data->path);
        CopyText(source.device, data->device);
    });
}

ProStatus ProMdlNameGet(ProMdl model, ProNameText* name) {
    return Serve({__func__}, [&](State& state) { CopyText(state.ModelOf(model).name, *name); });
}

ProStatus ProMdlTypeGet(ProMdl model, int* type) {
    return Serve({__func__}, [&](State& state) { *type = state.ModelOf(model).type; });
}

ProStatus ProMdlToModelitem(ProMdl model, ProModelitem* item) {
    return Serve({__func__}, [&](State& state) {
        const Model& source = state.ModelOf(model);
        *item = {source.type, source.itemId, model};
    });
}

ProStatus ProMdlPrincipalunitsystemGet(ProMdl model, ProUnitSystemRecord* system) {
    return Serve({__func__}, [&](State& state) {
        Model& source = state.ModelOf(model);
        *system = RecordOf(source, source.units);
    });
}

ProStatus ProMdlUnitsystemsCollect(ProMdl model, ProArray* systems) {
    return Serve({__func__}, [&](State& state) {
        Model& source = state.ModelOf(model);
        std::vector<ProUnitSystemRecord> records;
        records.reserve(source.unitSystems.size());
        for (const UnitSystem& system : source.unitSystems) {
            records.push_back(RecordOf(source, system));
        }
        *systems = state.IssueArray(records);
    });
}

ProStatus ProUnitsystemUnitGet(const ProUnitSystemRecord* system, int type, ProUnitRecord* unit) {
    return Serve({__func__, {type}}, [&](State& state) {
        const ProUnitRecord wanted{*system, type};
        SizeOf(state, wanted);
        *unit = wanted;
    });
}

ProStatus ProUnitConversionCalculate(const ProUnitRecord* from, const ProUnitRecord* to,
                                     ProConversionRecord* conversion) {
    return Serve({__func__}, [&](State& state) {
        const double scale = SizeOf(state, *from) / SizeOf(state, *to);
        Require(from->type == to->type, "units of different types");
        *conversion = {scale, SystemOf(state, from->system).offset};
    });
}

ProStatus ProAsmcomppathInit(ProMdl model, const int* ids, int count, ProAsmcomppath* path) {
    return Serve({__func__, {ids[0], count}}, [&](State& state) {
        ProAsmcomppath made{model, {}, count};
        std::copy_n(ids, made.ids.size(), made.ids.begin());
        state.EndOf(made);
        *path = made;
    });
}

ProStatus ProAsmcompMdlGet(const ProAsmcomp* component, ProMdl* model) {
    return Serve({__func__}, [&](State& state) { *model = &state.ComponentOf(*component); });
}

ProStatus ProAsmcompPositionGet(const ProAsmcomp* component, ProPlacement* placement) {
    return Serve({__func__}, [&](State& state) {
        state.ComponentOf(*component);
        *placement = state.FeatureOf(*component).placement;
    });
}

ProStatus ProSldsurfaceVolumesFind(ProMdl part, int* count, ProArray* first, ProArray* second) {
    return Serve({__func__}, [&](State& state) {
        const Model& model = state.ModelOf(part);
        Require(model.type == kPartModel, "not a part");
        *first = state.IssueBytes({}, 0);
        *second = state.IssueBytes({}, 0);
        *count = model.volumes;
    });
}

ProStatus ProSurfaceAppearancepropsGet(const ProModelitem* item, ProAppearanceRecord* appearance) {
    return Serve({__func__}, [&](State& state) {
        const Model& model = state.ModelOf(item->owner);
        Require(IsWholeModel(*item, model), "not a model's own item");
        *appearance = {model.color};
    });
}

ProStatus ProSolidMassPropertyGet(ProMdl part, const wchar_t* frameName, ProMassRecord* record) {
    return Serve({__func__}, [&](State& state) {
        Require(!frameName, "no such coordinate system");
        *record = state.ModelOf(part).massProperties;
    });
}
