#include "CreoPaSolid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory_resource>
#include <vector>

#include "Conversions.h"
#include "ToolkitArray.h"

namespace tq::Morvane {
namespace {

struct TessellationParams {
    double chordHeight;  // in metres
    double angleControl;
    int includeQuilts;
};

const TessellationParams& GetTessellationParams(int quality) {
    static constexpr std::array<TessellationParams, 4> kTable{{
        {0.0254, 1.0, 0},
        {0.00254, 0.5, 0},
        {0.000254, 1.0, 0},
        {0.0000254, 1.0, 0},
    }};
    const auto row = static_cast<unsigned>(quality);
    return kTable[row < kTable.size() ? row : 0];
}

// A part's surfaces as Creo tessellates them; none if it does not.
class Tessellation {
public:
    Tessellation(ProMdl part, const TessellationParams& params, double lengthFactor) {
        ProPartTessellate(part, params.chordHeight / lengthFactor, params.angleControl,
                          params.includeQuilts, &handle);
    }
    ~Tessellation() { ProPartTessellationFree(&handle); }
    Tessellation(const Tessellation&) = delete;
    Tessellation& operator=(const Tessellation&) = delete;

    std::span<const ProSurfaceMesh> Surfaces() const { return Elements<ProSurfaceMesh>(handle); }

private:
    ProArray handle = nullptr;
};

// Exact: surfaces that meet in an edge give the very same points for it.
bool Point3dLess(const Point3d& a, const Point3d& b) {
    if (a.x < b.x) return true;
    if (a.x > b.x) return false;
    if (a.y < b.y) return true;
    if (a.y > b.y) return false;
    return a.z < b.z;
}

// Joins surfaces into one mesh, in which each distinct point is one vertex.
class MeshBuilder {
public:
    void Add(const ProSurfaceMesh& surface, double lengthFactor) {
        std::vector<unsigned> numbers(static_cast<std::size_t>(surface.vertexCount));
        for (std::size_t position = 0; position < numbers.size(); ++position) {
            numbers[position] = NumberOf(ToMetres(surface.vertices[position], lengthFactor));
        }
        for (int index = 0; index < surface.facetCount; ++index) {
            // Taken as unsigned, a negative position lies beyond the end as well.
            const auto a = static_cast<unsigned>(surface.facets[index][0]);
            const auto b = static_cast<unsigned>(surface.facets[index][1]);
            const auto c = static_cast<unsigned>(surface.facets[index][2]);
            if (std::max({a, b, c}) >= numbers.size()) continue;
            facets.append(FacetedModel::Facet(numbers[a], numbers[b], numbers[c]));
        }
    }

    FacetedModel Mesh() const {
        FacetedModel mesh;
        mesh.SetVertices(vertices);
        mesh.SetFacets(facets);
        return mesh;
    }

private:
    struct Order {
        bool operator()(const Point3d& a, const Point3d& b) const { return Point3dLess(a, b); }
    };

    unsigned NumberOf(const Point3d& point) {
        // What is not a number has no place in the order, so it stays out of the map.
        if (std::isnan(point.x) || std::isnan(point.y) || std::isnan(point.z)) return Append(point);
        const auto [entry, isNew] = vertexMap.try_emplace(point, 0);
        if (isNew) entry->second = Append(point);
        return entry->second;
    }

    unsigned Append(const Point3d& point) {
        vertices.append(point);
        return static_cast<unsigned>(vertices.size());  // vertices count from 1
    }

    std::pmr::monotonic_buffer_resource pool;
    std::pmr::map<Point3d, unsigned, Order> vertexMap{&pool};
    QVector<Point3d> vertices;
    QVector<FacetedModel::Facet> facets;
};

}  // namespace

CreoPaSolid::CreoPaSolid(CreoPaBase* parent, ProMdl part, const ProAsmcomppath& componentPath)
    : CreoPaObject(parent), part(part) {
    if (ProMdlToModelitem(part, &modelItem) == kSuccess) {
        selection = Selection(componentPath, modelItem);
    }
}

QString CreoPaSolid::GetId() const { return ChildId(*GetParent(), modelItem.id); }

QString CreoPaSolid::GetName() const { return QStringLiteral("SOLID_%1").arg(modelItem.id); }

Color CreoPaSolid::GetColor() const {
    ProModelitem item{};
    ProAppearanceRecord appearance{};
    if (ProMdlToModelitem(part, &item) != kSuccess ||
        ProSurfaceAppearancepropsGet(&item, &appearance) != kSuccess) {
        return {};
    }
    return ColorOfFractions(appearance.color);
}

bool CreoPaSolid::IsHidden() const { return GetParent()->IsHidden(); }

void CreoPaSolid::Highlight(bool on) const { selection.Highlight(on); }

MIP CreoPaSolid::GetMIP() const {
    ProMassRecord record{};
    if (ProSolidMassPropertyGet(part, nullptr, &record) != kSuccess) return {};

    const double lengthFactor = ParentNode(*this).LengthFactor();
    const double massFactor = ParentNode(*this).MassFactor();
    const double inertiaFactor = massFactor * lengthFactor * lengthFactor;
    const auto inertia = [&](std::size_t row, std::size_t column) {
        return record.inertiaAboutCentre[row][column] * inertiaFactor;
    };

    MIP mip;
    mip.SetCOFM(ToMetres(record.centreOfGravity, lengthFactor));
    mip.SetMass(record.mass * massFactor);
    mip.SetMoments(MomentsOfInertia(inertia(0, 0), inertia(1, 1), inertia(2, 2)));
    mip.SetProducts(ProductsOfInertia(inertia(0, 1), inertia(0, 2), inertia(1, 2)));
    return mip;
}

FacetedModel CreoPaSolid::GetFacetedModel(const int& quality) const {
    const double lengthFactor = ParentNode(*this).LengthFactor();
    MeshBuilder builder;
    {
        const Tessellation tessellation(part, GetTessellationParams(quality), lengthFactor);
        for (const ProSurfaceMesh& surface : tessellation.Surfaces()) {
            builder.Add(surface, lengthFactor);
        }
    }
    return builder.Mesh();
}

}  // namespace tq::Morvane
