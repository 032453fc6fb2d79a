// The tree through which the VUQ libraries read a CAD model. The order in which the virtual
// operations are declared is part of the binary interface.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "Morvane/Collections.h"
#include "Morvane/Values.h"

namespace tq::Morvane {

class CADCompositeObj;

// An object with a parent is made with new and belongs to that parent from its first moment. It
// lives until the parent ends, or a CADScope that was open on the parent when it was made.
class CADObj {
public:
    virtual ~CADObj();
    CADObj(const CADObj&) = delete;
    CADObj& operator=(const CADObj&) = delete;

    virtual QString GetId() const = 0;
    virtual QString GetUniqueId() const = 0;
    virtual QString GetName() const = 0;
    virtual Transform GetTransform() const = 0;
    virtual Color GetColor() const = 0;
    virtual bool IsHidden() const = 0;
    virtual void Highlight(bool on) const = 0;

    // Null for the top-level node.
    CADCompositeObj* GetParent() const { return parent; }

protected:
    explicit CADObj(CADCompositeObj* parent);

private:
    friend class CADCompositeObj;
    CADCompositeObj* const parent;
    // The parent's list runs through its objects, so that adopting one cannot fail.
    CADObj* older = nullptr;
    CADObj* newer = nullptr;
    std::uint64_t serial = 0;  // how many objects the parent adopted before this one
};

class CADMassGeomObj : public CADObj {
public:
    virtual MIP GetMIP() const = 0;

protected:
    using CADObj::CADObj;
};

class CADCurve : public CADObj {
public:
    virtual QVector<Point3d> GetPolyline() const = 0;

protected:
    using CADObj::CADObj;
};

class CADPoint : public CADObj {
public:
    virtual Point3d GetPosition() const = 0;

protected:
    using CADObj::CADObj;
};

class CADSolid : public CADMassGeomObj {
public:
    virtual FacetedModel GetFacetedModel(const int& quality) const = 0;

protected:
    using CADMassGeomObj::CADMassGeomObj;
};

// A node. It owns the collections handed to it and every object that has it as parent.
class CADCompositeObj : public CADMassGeomObj {
public:
    ~CADCompositeObj() override;

    void SetMips(CADObjCollection<CADMassGeomObj>* collection) { mips.reset(collection); }
    void SetChildren(CADObjCollection<CADCompositeObj>* collection) { children.reset(collection); }
    void SetSolids(CADObjCollection<CADSolid>* collection) { solids.reset(collection); }
    void SetCurves(CADObjCollection<CADCurve>* collection) { curves.reset(collection); }
    void SetPoints(CADObjCollection<CADPoint>* collection) { points.reset(collection); }

    CADObjCollection<CADCompositeObj>* Composites() const { return children.get(); }
    CADObjCollection<CADSolid>* Solids() const { return solids.get(); }
    CADObjCollection<CADCurve>* Curves() const { return curves.get(); }
    CADObjCollection<CADPoint>* Points() const { return points.get(); }

protected:
    using CADMassGeomObj::CADMassGeomObj;

private:
    friend class CADObj;
    friend class CADScope;
    void DeleteObjectsFrom(std::uint64_t firstSerial) const;

    std::unique_ptr<CADObjCollection<CADMassGeomObj>> mips;
    std::unique_ptr<CADObjCollection<CADCompositeObj>> children;
    std::unique_ptr<CADObjCollection<CADSolid>> solids;
    std::unique_ptr<CADObjCollection<CADCurve>> curves;
    std::unique_ptr<CADObjCollection<CADPoint>> points;
    CADObj* newest = nullptr;
    std::uint64_t adopted = 0;
};

// For those who walk or highlight a tree, which builds objects at every request. At its end a
// scope deletes the objects that its node adopted meanwhile, and with them all that they own.
// The node must outlive it.
class CADScope {
public:
    explicit CADScope(const CADCompositeObj& node) : node(node), firstSerial(node.adopted) {}
    ~CADScope() { node.DeleteObjectsFrom(firstSerial); }
    CADScope(const CADScope&) = delete;
    CADScope& operator=(const CADScope&) = delete;

private:
    const CADCompositeObj& node;
    const std::uint64_t firstSerial;
};

}  // namespace tq::Morvane
