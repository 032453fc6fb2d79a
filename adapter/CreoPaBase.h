#pragma once

#include "CreoPaObject.h"
#include "ProToolkit.h"

namespace tq::Morvane {

// Writes the factors from the model's units to metres and kilograms. One that cannot be computed
// is left as it is. Fails only if the model's unit systems cannot be counted.
ProStatus GetUnitFactors(ProMdl model, double& lengthFactor, double& massFactor);

// A node of the tree: one occurrence of a Creo model. A null model gives an empty node.
class CreoPaBase : public CreoPaObject<CADCompositeObj> {
public:
    Color GetColor() const final { return {}; }
    // Reaches every point, curve and solid of the subtree, hidden or not, level by level.
    void Highlight(bool on) const final;
    MIP GetMIP() const final { return {}; }

    // To metres and kilograms; 1 where Creo could not tell.
    double LengthFactor() const { return lengthFactor; }
    double MassFactor() const { return massFactor; }

protected:
    CreoPaBase(CADCompositeObj* parent, ProMdl model);

    // The last step of a node's constructor.
    void SetUpCollections(const ProAsmcomppath& componentPath);

    ProMdl Model() const { return mdl; }

private:
    ProMdl mdl;
    int mdlType = 0;  // neither part nor assembly, unless Creo says so
    double lengthFactor = 1;
    double massFactor = 1;
};

// For any object of the adapter but the top-level node.
inline const CreoPaBase& ParentNode(const CADObj& object) {
    return static_cast<const CreoPaBase&>(*object.GetParent());
}

}  // namespace tq::Morvane
