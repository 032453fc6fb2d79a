// Stands in for the Creo Parametric TOOLKIT: only what the plug-in needs, in declarations of our
// own. A call answers kSuccess or a negative status; one that fails writes no output. Values are
// in the units of the model that they come from.
#pragma once

#include <array>

using ProStatus = int;
constexpr ProStatus kSuccess = 0;
constexpr ProStatus kFailure = -1;

// Model types
constexpr int kAssemblyModel = 1;
constexpr int kPartModel = 2;
// Item types
constexpr int kFeatureItem = 7;
constexpr int kCurveItem = 62;
constexpr int kPointItem = 66;
// Feature types
constexpr int kPointFeature = 931;
constexpr int kCurveFeature = 949;
constexpr int kComponentFeature = 1000;
// The curve type that the plug-in presents
constexpr int kDatumCurveType = 41;
// The display statuses under which a layer hides its items
constexpr int kLayerBlanked = 3;
constexpr int kLayerHidden = 5;
// Unit types
constexpr int kLengthUnit = 0;
constexpr int kMassUnit = 1;
// Feature elements
constexpr int kStepByElementId = 1;
constexpr int kFeatureNameElement = 1964;
// Value types
constexpr int kIntegerValue = 0;
constexpr int kWideTextValue = 1;

constexpr int kDatumPointColorType = 10010;
constexpr int kCurrentWindow = -1;
constexpr int kCommandAvailable = 3;
constexpr int kMaxPathDepth = 25;

using ProMdl = struct ProOpaqueModel*;
using ProCurve = struct ProOpaqueCurve*;
using ProPoint = struct ProOpaquePoint*;
using ProValue = struct ProOpaqueValue*;
using ProCommand = struct ProOpaqueCommand*;
using ProSelection = struct ProOpaqueSelection*;
using ProElempath = struct ProOpaqueElempath*;
using ProArray = void*;  // the address of the first element

using ProTriple = std::array<double, 3>;  // x, y, z; or red, green, blue from 0 to 1
using ProCorners = std::array<int, 3>;    // positions in a vertex list, from 0
using ProNameText = std::array<wchar_t, 32>;
// Rows 0 to 2 begin with the axes, row 3 with the origin.
using ProPlacement = std::array<std::array<double, 4>, 4>;

struct ProModelitem {
    int type;
    int id;
    ProMdl owner;
};
using ProAsmcomp = ProModelitem;
using ProFeature = ProModelitem;
using ProGeomitem = ProModelitem;

struct ProAsmcomppath {
    ProMdl owner;
    std::array<int, kMaxPathDepth> ids;
    int count;
};

struct ProModelRecord {
    ProNameText name;
    std::array<wchar_t, 8> type;
    std::array<wchar_t, 260> path;
    ProNameText device;
};

struct ProUnitSystemRecord {
    ProMdl owner;
    ProNameText name;
};

struct ProUnitRecord {
    ProUnitSystemRecord system;
    int type;
};

struct ProConversionRecord {
    double scale;
    double offset;
};

struct ProLayerRecord {
    ProMdl owner;
    int id;
};

struct ProElementStep {
    int type;
    int value;
};

struct ProValueRecord {
    int type;
    union {
        int integer;
        const wchar_t* wideText;
    };
};

struct ProAppearanceRecord {
    ProTriple color;
};

struct ProMassRecord {
    double mass;
    ProTriple centreOfGravity;
    std::array<ProTriple, 3> inertiaAboutCentre;
};

struct ProSurfaceMesh {
    int vertexCount;
    const ProTriple* vertices;
    int facetCount;
    const ProCorners* facets;
};

using ProActionCallback = int (*)(ProCommand command);
using ProAccessCallback = int (*)(int mode);
// Any answer but kSuccess ends the visit.
using ProVisitCallback = ProStatus (*)(const ProGeomitem* item, ProStatus status, void* data);

extern "C" {

// Defined by the application, and called by the exported functions of the same name with "_plus".
int user_initialize(int argc, char** argv, const char* version, const char* build, wchar_t* error);
void user_terminate();

// Start-up and commands

// The folder's name is the system's own, widened unit by unit: outside Windows, byte by byte.
ProStatus ProClientStart(const wchar_t* applicationFolder, const wchar_t* language);
ProStatus ProClientUseCommonResources();  // text/resource, whatever the language
ProStatus ProClientCheckWideCharSize(int applicationSize, int* toolkitSize);
ProStatus ProCmdActionAdd(const char* name, ProActionCallback action, int priority,
                          ProAccessCallback access, int firstFlag, int secondFlag,
                          ProCommand* command);
ProStatus ProCmdIconSet(ProCommand command, const char* iconFile);
ProStatus ProCmdDesignate(ProCommand command, const char* labelKey, const char* helpKey,
                          const char* descriptionKey, const wchar_t* messageFile);
ProStatus ProSelbufferClear();
ProStatus ProWindowRefresh(int window);

// Writes UTF-8, however long. Gives the destination, or null on failure.
char* WideToNarrow(char* destination, const wchar_t* source);

// Every ProArray that a call gives is the caller's to free.
ProStatus ProArrayAlloc(int count, int elementSize, int growth, ProArray* array);
ProStatus ProArraySizeGet(ProArray array, int* count);
ProStatus ProArrayFree(ProArray* array);

// Selections
ProStatus ProSelectionAlloc(const ProAsmcomppath* path, const ProModelitem* item,
                            ProSelection* selection);
ProStatus ProSelectionDisplay(ProSelection selection);
ProStatus ProSelectionUnhighlight(ProSelection selection);
ProStatus ProSelectionFree(ProSelection* selection);

// Models and their units
ProStatus ProMdlCurrentGet(ProMdl* model);
ProStatus ProMdlDataGet(ProMdl model, ProModelRecord* data);
ProStatus ProMdlNameGet(ProMdl model, ProNameText* name);
ProStatus ProMdlTypeGet(ProMdl model, int* type);
ProStatus ProMdlToModelitem(ProMdl model, ProModelitem* item);
ProStatus ProMdlPrincipalunitsystemGet(ProMdl model, ProUnitSystemRecord* system);
ProStatus ProMdlUnitsystemsCollect(ProMdl model, ProArray* systems);  // of ProUnitSystemRecord
ProStatus ProUnitsystemUnitGet(const ProUnitSystemRecord* system, int type, ProUnitRecord* unit);
ProStatus ProUnitConversionCalculate(const ProUnitRecord* from, const ProUnitRecord* to,
                                     ProConversionRecord* conversion);

// Assemblies
ProStatus ProAsmcomppathInit(ProMdl model, const int* ids, int count, ProAsmcomppath* path);
ProStatus ProAsmcompMdlGet(const ProAsmcomp* component, ProMdl* model);
ProStatus ProAsmcompPositionGet(const ProAsmcomp* component, ProPlacement* placement);

// Parts
ProStatus ProSldsurfaceVolumesFind(ProMdl part, int* count, ProArray* first, ProArray* second);
ProStatus ProSurfaceAppearancepropsGet(const ProModelitem* item, ProAppearanceRecord* appearance);
ProStatus ProSolidMassPropertyGet(ProMdl part, const wchar_t* frameName, ProMassRecord* record);
// Gives an array of ProSurfaceMesh, which only ProPartTessellationFree may free.
ProStatus ProPartTessellate(ProMdl part, double chordHeight, double angleControl, int includeQuilts,
                            ProArray* surfaces);
ProStatus ProPartTessellationFree(ProArray* surfaces);

// Features. The two arrays, of int, must exist beforehand; they may move.
ProStatus ProSolidFeatstatusGet(ProMdl model, ProArray* ids, ProArray* statuses, int* count);
ProStatus ProFeatureInit(ProMdl model, int id, ProFeature* feature);
ProStatus ProFeatureTypeGet(const ProFeature* feature, int* type);
ProStatus ProFeatureVisibilityGet(const ProFeature* feature, int* visible);
ProStatus ProFeatureGeomitemVisit(const ProFeature* feature, int itemType, ProVisitCallback action,
                                  const void* filter, void* data);
ProStatus ProElempathAlloc(ProElempath* path);
ProStatus ProElempathDataSet(ProElempath path, const ProElementStep* steps, int count);
ProStatus ProElempathFree(ProElempath* path);
ProStatus ProFeatureElemValueGet(const ProFeature* feature, ProElempath path, ProValue* value);
ProStatus ProValueDataGet(ProValue value, ProValueRecord* data);

// Curves and points
ProStatus ProGeomitemFeatureGet(const ProGeomitem* item, ProFeature* feature);
ProStatus ProGeomitemToCurve(const ProGeomitem* item, ProCurve* curve);
ProStatus ProCurveTypeGet(ProCurve curve, int* type);
ProStatus ProCurvePersistentColorGet(ProCurve curve, int* colorCode);
ProStatus ProCurveTessellationGet(ProCurve curve, double tolerance,
                                  ProArray* points,  // of ProTriple
                                  int* count);
ProStatus ProGeomitemToPoint(const ProGeomitem* item, ProPoint* point);
ProStatus ProPointCoordGet(ProPoint point, ProTriple* coordinates);

// Colours and visibility
ProStatus ProColorByTypeGet(int colorType, int* colorCode);
ProStatus ProColormapGet(int colorCode, ProTriple* color);
ProStatus ProModelitemIsHidden(const ProModelitem* item, int* hidden);
ProStatus ProLayerItemInit(int type, int id, ProMdl owner, ProModelitem* layerItem);
ProStatus ProLayeritemLayersGet(const void* context, const ProModelitem* layerItem,
                                ProArray* layers);  // of ProLayerRecord
ProStatus ProLayerDisplaystatusGet(const ProLayerRecord* layer, int* displayStatus);
}
