#pragma once

#include "CreoPaBase.h"
#include "Selection.h"

namespace tq::Morvane {

// The body of a part. Where Creo gives no colour, mass properties or mesh, the default stands in.
class CreoPaSolid final : public CreoPaObject<CADSolid> {
public:
    CreoPaSolid(CreoPaBase* parent, ProMdl part, const ProAsmcomppath& componentPath);

    QString GetId() const override;
    QString GetName() const override;
    Color GetColor() const override;
    bool IsHidden() const override;
    void Highlight(bool on) const override;
    // In metres and kilograms. The products are the tensor's own elements, not their negatives.
    MIP GetMIP() const override;
    // In metres, with equal points merged. Quality 3 is the finest; all but 1 to 3 the coarsest.
    FacetedModel GetFacetedModel(const int& quality) const override;

private:
    ProMdl part;
    ProModelitem modelItem{};  // its id stays 0 if Creo gives none
    Selection selection;
};

// The one solid of a part; none if that is null. Every request builds a new one.
class CreoPaDynamicSolidCollection final : public CADDynamicObjCollection<CADSolid> {
public:
    CreoPaDynamicSolidCollection(CreoPaBase* parent, ProMdl part,
                                 const ProAsmcomppath& componentPath)
        : parent(parent), part(part), componentPath(componentPath) {}

private:
    void DoFirst() override { done = part == nullptr; }
    void DoNext() override { done = true; }
    bool DoIsDone() const override { return done; }
    CADSolid* DoCurrentItem() const override {
        return done ? nullptr : new CreoPaSolid(parent, part, componentPath);
    }

    CreoPaBase* parent;
    ProMdl part;
    ProAsmcomppath componentPath;
    bool done = true;
};

}  // namespace tq::Morvane
