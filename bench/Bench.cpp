// Each benchmark does two jobs in turn and reports their "ratio", which depends less on the machine
// than a time would. The models are built outside the timed part.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <stdexcept>
#include <tuple>

#include "CreoPaTopLevelModel.h"
#include "CreoSession.h"
#include "Plugin.h"
#include "ToolkitArray.h"
#include "VUQControl.h"

namespace tq::Morvane {
namespace {

// Every job starts alike, without spare memory. Otherwise a small one would reuse its pages while a
// large one had to get them from the system again, and the ratio would measure the kernel.
template <class Job>
double SecondsFor(Job job) {
    malloc_trim(0);
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Placements of one sub-assembly of 99 parts, each with a solid, a curve and a point.
creo::Model& AddMachine(creo::Session& creo, int occurrences) {
    creo::Model& part = creo.AddPart(L"PART");
    part.SetMesh({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}}});
    part.AddFeature(2, kCurveFeature, L"CURVE").AddCurve(3, {{0, 0, 0}, {1, 1, 1}});
    part.AddFeature(4, kPointFeature, L"POINT").AddPoint(5, {1, 2, 3});
    creo::Model& sub = creo.AddAssembly(L"SUB");
    for (int id = 1; id <= 99; ++id) sub.AddComponent(id, part);
    creo::Model& top = creo.AddAssembly(L"TOP");
    for (int id = 1; id <= occurrences / 100; ++id) top.AddComponent(id, sub);
    return top;
}

double PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

// The process's peak never falls, so this must be the first benchmark.
void PeakMemoryAfter200WalksOverAfter2(benchmark::State& state) {
    creo::Session creo;
    creo.currentModel = &AddMachine(creo, 1'000);
    const host::Plugin plugin(PLUGIN_FILE);
    plugin.Start(".");

    vuq::TheControl().run = [&](const VUQBaker& baker) {
        std::streambuf* const console = std::cout.rdbuf(nullptr);
        for (int walk = 1; walk <= 200; ++walk) {
            vuq::Run(baker);
            if (walk == 2) state.counters["kB after 2"] = PeakKilobytes();
        }
        state.counters["ratio"] = PeakKilobytes() / state.counters["kB after 2"];
        std::cout.rdbuf(console);
        return 0;
    };
    while (state.KeepRunning()) creo.commands.at(0).action(nullptr);
    vuq::TheControl() = {};
}
BENCHMARK(PeakMemoryAfter200WalksOverAfter2)->Iterations(1)->Unit(benchmark::kMillisecond);

// Asks every item what all objects answer, and hands it on for the rest.
template <class T, class Rest>
void AskAll(const CADCompositeObj& node, CADObjCollection<T>& items, Rest askRest) {
    for (items.First(); !items.IsDone(); items.Next()) {
        const CADScope scope(node);
        const T& item = *items.CurrentItem();
        benchmark::DoNotOptimize(std::tuple(item.GetId(), item.GetUniqueId(), item.GetName(),
                                            item.GetTransform(), item.GetColor(), item.IsHidden()));
        askRest(item);
    }
}

void Walk(const CADCompositeObj& node) {
    AskAll(node, *node.Points(), [](const CADPoint& point) { point.GetPosition(); });
    AskAll(node, *node.Curves(), [](const CADCurve& curve) { curve.GetPolyline(); });
    AskAll(node, *node.Solids(), [](const CADSolid& solid) {
        solid.GetMIP();
        solid.GetFacetedModel(0);
    });
    AskAll(node, *node.Composites(), Walk);
}

void Highlight(const CADCompositeObj& model) {
    const CADScope scope(model);
    model.Highlight(true);
}

void PerOccurrenceAt100000OverAt1000(benchmark::State& state, void (*job)(const CADCompositeObj&)) {
    creo::Session creo;
    const CreoPaTopLevelModel small(&AddMachine(creo, 1'000));
    const CreoPaTopLevelModel large(&AddMachine(creo, 100'000));
    double smallSeconds = 0;
    double largeSeconds = 0;
    while (state.KeepRunning()) {
        for (int round = 0; round < 100; ++round) smallSeconds += SecondsFor([&] { job(small); });
        largeSeconds += SecondsFor([&] { job(large); });
    }
    state.counters["us at 1000"] = {smallSeconds * 1e6 / 100'000,
                                    benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = largeSeconds / smallSeconds;
}
BENCHMARK_CAPTURE(PerOccurrenceAt100000OverAt1000, Walk, Walk)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerOccurrenceAt100000OverAt1000, Highlight, Highlight)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// A wavy sheet of 50 x 50 surfaces that share their edges, each of 20 x 10 x 2 triangles.
creo::Mesh MillionTriangles() {
    constexpr int kColumns = 20;
    constexpr int kRows = 10;
    creo::Mesh mesh;
    for (int tile = 0; tile < 50 * 50; ++tile) {
        auto& [vertices, facets] = mesh.emplace_back();
        for (int row = 0; row <= kRows; ++row) {
            for (int column = 0; column <= kColumns; ++column) {
                const int corner = static_cast<int>(vertices.size());
                const int u = tile % 50 * kColumns + column;
                const int v = tile / 50 * kRows + row;
                vertices.push_back({u + std::sin(v), v + std::cos(u), std::sin(u * 0.1 + v * 0.2)});
                if (row == kRows || column == kColumns) continue;
                facets.push_back({corner, corner + 1, corner + kColumns + 2});
                facets.push_back({corner, corner + kColumns + 2, corner + kColumns + 1});
            }
        }
    }
    return mesh;
}

// The same job as GetFacetedModel's, done in the plainest way and without its checks.
FacetedModel PlainMesh(ProMdl part, double lengthFactor) {
    ProArray surfaces = nullptr;
    ProPartTessellate(part, 0.0254 / lengthFactor, 1, 0, &surfaces);
    std::map<std::tuple<double, double, double>, unsigned> known;
    QVector<Point3d> vertices;
    QVector<FacetedModel::Facet> facets;
    for (const ProSurfaceMesh& surface : Elements<ProSurfaceMesh>(surfaces)) {
        std::vector<unsigned> table(static_cast<std::size_t>(surface.vertexCount));
        unsigned* numbers = table.data();
        for (int i = 0; i < surface.vertexCount; ++i) {
            const auto [x, y, z] = surface.vertices[i];
            const Point3d point(x * lengthFactor, y * lengthFactor, z * lengthFactor);
            const auto [entry, isNew] =
                known.try_emplace({point.x, point.y, point.z}, known.size() + 1);
            if (isNew) vertices.append(point);
            numbers[i] = entry->second;
        }
        for (int i = 0; i < surface.facetCount; ++i) {
            const auto [a, b, c] = surface.facets[i];
            facets.append({numbers[a], numbers[b], numbers[c]});
        }
    }
    ProPartTessellationFree(&surfaces);
    FacetedModel mesh;
    mesh.SetVertices(vertices);
    mesh.SetFacets(facets);
    return mesh;
}

void MillionTrianglesOverPlainMap(benchmark::State& state) {
    creo::Session creo;
    creo::Model& part = creo.AddPart(L"SHEET");
    part.SetMesh(MillionTriangles());
    const CreoPaTopLevelModel model(&part);
    model.Solids()->First();
    const CADSolid& solid = *model.Solids()->CurrentItem();

    double ourSeconds = 0;
    double plainSeconds = 0;
    while (state.KeepRunning()) {
        FacetedModel ours;
        FacetedModel plain;
        ourSeconds += SecondsFor([&] { ours = solid.GetFacetedModel(0); });
        plainSeconds += SecondsFor([&] { plain = PlainMesh(&part, model.LengthFactor()); });
        if (ours.GetFacets().size() != 1'000'000 || ours.GetFacets() != plain.GetFacets() ||
            ours.GetVertices() != plain.GetVertices()) {
            throw std::logic_error("the meshes differ");
        }
    }
    state.counters["ms"] = {ourSeconds * 1e3, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ourSeconds / plainSeconds;
}
BENCHMARK(MillionTrianglesOverPlainMap)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tq::Morvane
