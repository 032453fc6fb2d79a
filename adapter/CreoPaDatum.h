// What datum curves and datum points have in common, and what their collections have.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Conversions.h"
#include "CreoPaBase.h"
#include "Selection.h"
#include "Visibility.h"

namespace tq::Morvane {

// Base is CADCurve or CADPoint.
template <class Base>
class CreoPaDatum : public CreoPaObject<Base> {
public:
    QString GetId() const final { return ChildId(*this->GetParent(), geomItem.id); }
    QString GetName() const final { return NumberedName(featureName, geomItem.id); }

    bool IsHidden() const final {
        return this->GetParent()->IsHidden() || featureHidden || IsItemHidden(geomItem) ||
               IsOnHiddenLayer(geomItem.type, geomItem.id, geomItem.owner);
    }

    // Highlights the whole feature that the datum belongs to.
    void Highlight(bool on) const final { selection.Highlight(on); }

protected:
    CreoPaDatum(CADCompositeObj* parent, ProGeomitem geomItem, std::string featureName,
                bool featureHidden)
        : CreoPaObject<Base>(parent),
          geomItem(geomItem),
          featureName(std::move(featureName)),
          featureHidden(featureHidden) {}

    // The last step of a datum's constructor.
    void SelectFeature(const ProAsmcomppath& componentPath) {
        if (ProFeature feature{}; ProGeomitemFeatureGet(&geomItem, &feature) == kSuccess) {
            selection = Selection(componentPath, feature);
        }
    }

    const ProGeomitem& GeomItem() const { return geomItem; }

private:
    ProGeomitem geomItem;
    std::string featureName;
    bool featureHidden;
    Selection selection;
};

// What a visit action is told about the feature whose items it is offered.
struct GeomVisitData {
    template <class Datum>
    void Add(const ProGeomitem& item) {
        // The parent owns the datum at once, so it is not lost if the list cannot grow.
        foundItems.push_back(new Datum(componentPath, parent, item, featureName, featureHidden));
    }

    CreoPaBase* parent;
    ProAsmcomppath componentPath;
    std::string featureName;
    bool featureHidden;
    std::vector<CADObj*> foundItems;
};

// Offers the action every item of that type in the model's features of those types, with a
// GeomVisitData, and gives what it has added, in order.
std::vector<CADObj*> CollectDatums(CreoPaBase* parent, ProMdl model,
                                   const ProAsmcomppath& componentPath,
                                   std::initializer_list<int> featureTypes, int itemType,
                                   ProVisitCallback action);

// A cursor over datums that were made beforehand, all of them Items.
template <class Item>
class CreoPaDatumCollection : public CADDynamicObjCollection<Item> {
protected:
    explicit CreoPaDatumCollection(std::vector<CADObj*> datums)
        : items(std::move(datums)), cursor(items.size()) {}

private:
    void DoFirst() final { cursor = 0; }
    void DoNext() final { ++cursor; }
    bool DoIsDone() const final { return cursor >= items.size(); }
    Item* DoCurrentItem() const final {
        return DoIsDone() ? nullptr : static_cast<Item*>(items[cursor]);
    }

    std::vector<CADObj*> items;
    std::size_t cursor;
};

}  // namespace tq::Morvane
