#include "Report.h"

#include <string>

using namespace tq::Morvane;

namespace vuq {
namespace {

// Qt's digits are the same on every platform, unlike the C library's.
std::string Text(double number) { return QString::number(number).toStdString(); }

std::string Text(double a, double b, double c) {
    return '(' + Text(a) + ' ' + Text(b) + ' ' + Text(c) + ')';
}

std::string Text(const Point3d& point) { return Text(point.x, point.y, point.z); }

std::string Text(const Transform& transform) {
    if (transform == Transform()) return "identity";
    std::string text = "at " + Text(transform.translation) + " m, axes";
    for (const auto& [x, y, z] : transform.rotation.rows) text += ' ' + Text(x, y, z);
    return text;
}

std::string Text(const MIP& mip) {
    if (mip == MIP()) return "no mass";
    const auto [xx, yy, zz] = mip.GetMoments();
    const auto [xy, xz, yz] = mip.GetProducts();
    return Text(mip.GetMass()) + " kg at " + Text(mip.GetCOFM()) + " m, moments " +
           Text(xx, yy, zz) + " products " + Text(xy, xz, yz) + " kg m2";
}

struct Printer {
    void Heading(const char* kind, const CADObj& object) const {
        const auto [red, green, blue] = object.GetColor();
        out << indent << kind << ' ' << object.GetName().toStdString() << ": id \""
            << object.GetId().toStdString() << "\", unique \"" << object.GetUniqueId().toStdString()
            << "\", " << (object.IsHidden() ? "HIDDEN" : "shown") << ", rgb "
            << Text(red, green, blue) << '\n';
    }

    void Detail(const std::string& text) const { out << indent << "  | " << text << '\n'; }

    void Print(const CADPoint& point) const {
        Heading("point", point);
        Detail(Text(point.GetTransform()) + "; position " + Text(point.GetPosition()) + " m");
    }

    void Print(const CADCurve& curve) const {
        Heading("curve", curve);
        std::string text = Text(curve.GetTransform()) + "; polyline";
        for (const Point3d& point : curve.GetPolyline()) text += ' ' + Text(point);
        Detail(text + " m");
    }

    void Print(const CADSolid& solid) const {
        Heading("solid", solid);
        std::string text = Text(solid.GetTransform()) + "; vertices/facets at quality 0 to 3:";
        for (const int quality : {0, 1, 2, 3}) {
            const FacetedModel mesh = solid.GetFacetedModel(quality);
            text += ' ' + std::to_string(mesh.GetVertices().size()) + '/' +
                    std::to_string(mesh.GetFacets().size());
        }
        Detail(text);
        Detail(Text(solid.GetMIP()));
    }

    void Print(const CADCompositeObj& node) const {
        Heading(node.GetParent() ? "component" : "model", node);
        Detail(Text(node.GetTransform()) + "; " + Text(node.GetMIP()));
        const Printer inner{out, indent + "  "};
        inner.PrintAll(node, *node.Points());
        inner.PrintAll(node, *node.Curves());
        inner.PrintAll(node, *node.Solids());
        inner.PrintAll(node, *node.Composites());
    }

    template <class T>
    void PrintAll(const CADCompositeObj& node, CADObjCollection<T>& items) const {
        for (items.First(); !items.IsDone(); items.Next()) {
            const CADScope scope(node);
            Print(*items.CurrentItem());
        }
    }

    std::ostream& out;
    std::string indent;
};

}  // namespace

void Report(const CADCompositeObj& model, std::ostream& out) { Printer{out, {}}.Print(model); }

}  // namespace vuq
