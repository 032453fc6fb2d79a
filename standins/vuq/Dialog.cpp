#include <iostream>
#include <stdexcept>

#include "Report.h"
#include "VUQControl.h"

namespace {

vuq::Dialog& DialogFor(std::string_view call) {
    vuq::TheControl().Announce(call);
    return vuq::TheControl().dialog;
}

}  // namespace

int vuq::Run(const VUQBaker& baker) {
    const Dialog& dialog = TheControl().dialog;
    std::cout << dialog.product << ' ' << dialog.version << " (" << dialog.platform << ")\n"
              << dialog.state.modelPath.data() << "\n\n";
    Report(baker.model, std::cout);

    for (const bool on : {true, false}) {
        const tq::Morvane::CADScope scope(baker.model);
        baker.model.Highlight(on);
    }
    baker.scene.Refresh();
    std::cout << "\nHighlighted the model, cleared the highlight and refreshed the scene.\n";
    return 0;
}

void crtVUQDialog(void* parent, const nsVuqDlg::vuqDlgState& state) {
    DialogFor(__func__) = {.parent = parent, .state = state};
}

void setAboutInfo(const char* product, const char* version, const char* platform) {
    vuq::Dialog& dialog = DialogFor(__func__);
    dialog.product = product;
    dialog.version = version;
    dialog.platform = platform;
}

// This dialog has only one mode.
void setAdvMode() { DialogFor(__func__); }

void setVuqBacker(const VUQBaker* baker) { DialogFor(__func__).baker = baker; }

int execVUQDialog(bool modal) {
    vuq::Dialog& dialog = DialogFor(__func__);
    if (!dialog.baker) throw std::logic_error("the dialog has no baker");
    dialog.modal = modal;
    const auto& run = vuq::TheControl().run;
    return run ? run(*dialog.baker) : vuq::Run(*dialog.baker);
}
