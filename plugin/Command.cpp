#include "Command.h"

#include <cstddef>
#include <memory>
#include <string_view>

#include "Conversions.h"
#include "CreoPaScene.h"
#include "CreoPaTopLevelModel.h"
#include "VUQBaker.h"
#include "VUQDialog.h"

using namespace tq::Morvane;
using nsVuqDlg::vuqDlgState;

namespace {

// The dialog keeps these pointers.
const char* GetProductName() { return "tqCreoPa2VUQ Demo"; }
constexpr const char* productVersion = "1.02.07";
const char* GetPlatformName() { return "Win32"; }

static_assert(sizeof(vuqDlgState) == 560);
static_assert(offsetof(vuqDlgState, leadingSettings) == 0);
static_assert(offsetof(vuqDlgState, modelPath) == 43);
static_assert(offsetof(vuqDlgState, trailingSettings) == 555);

constexpr vuqDlgState kStartState{
    .leadingSettings = {1, 0, 0, 0, 0, 0, 0, 0,  // from offset 0
                        0, 0, 0, 1, 0, 0, 0, 0,  // 8
                        1, 1, 0, 0, 1, 0, 0, 0,  // 16
                        0, 0, 0, 0, 0, 0, 0, 0,  // 24
                        0, 0, 0, 0, 0, 0, 0, 0,  // 32
                        0, 1, 1},                // 40
    .modelPath = {},
    .trailingSettings = {1, 0, 1, 0, 0},
};

std::string FileName(const ProModelRecord& data) {
    // Latin-1 carries every byte through a QString and back, whatever encoding it belongs to.
    const auto bytes = [](const auto& field) {
        return QString::fromLatin1(Narrow(field.data()).c_str());
    };
    const QString device = bytes(data.device);
    const QString path = bytes(data.path);
    const QString name = bytes(data.name);
    const QString type = bytes(data.type);
    // In one pass, so that a marker within a part is not taken for one of ours.
    return QStringLiteral("%1:%2%3.%4").arg(device, path, name, type).toLatin1().toStdString();
}

// As much of the text as fits into the limit without splitting a UTF-8 character.
std::string_view Shortened(std::string_view text, std::size_t limit) {
    constexpr std::size_t kLongestCharacter = 4;
    if (text.size() <= limit) return text;
    for (std::size_t end = limit; end > limit - kLongestCharacter; --end) {
        const bool continuesCharacter = (text[end] & 0xC0) == 0x80;
        if (!continuesCharacter) return text.substr(0, end);
    }
    return text.substr(0, limit);  // it is not UTF-8
}

vuqDlgState DialogState(const std::string& fileName) {
    vuqDlgState state = kStartState;
    const std::string_view text = Shortened(fileName, state.modelPath.size() - 1);
    text.copy(state.modelPath.data(), text.size());
    return state;
}

struct RemoveBaker {
    void operator()(const VUQBaker* baker) const { RemoveVUQBaker(*baker); }
};

}  // namespace

int CommandAction(ProCommand /*command*/) {
    ProMdl model = nullptr;
    ProModelRecord data{};
    if (ProMdlCurrentGet(&model) != kSuccess || ProMdlDataGet(model, &data) != kSuccess) return 0;

    const vuqDlgState state = DialogState(FileName(data));
    crtVUQDialog(nullptr, state);
    setAboutInfo(GetProductName(), productVersion, GetPlatformName());

    // The baker comes last, so that it is the first to go, also when an exception passes.
    CreoPaTopLevelModel node(model);
    CreoPaScene scene;
    std::unique_ptr<const VUQBaker, RemoveBaker> baker(&CreateVUQBaker(&node, &scene));
    setAdvMode();
    setVuqBacker(baker.get());

    ProSelbufferClear();
    ProWindowRefresh(kCurrentWindow);
    execVUQDialog(true);
    // Not left to the destructor: an exception out of that would end Creo's process.
    RemoveVUQBaker(*baker.release());
    return 0;
}
