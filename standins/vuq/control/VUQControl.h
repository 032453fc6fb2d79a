// The control interface of the baker's and the dialog's stand-ins.
#pragma once

#include <functional>
#include <string_view>

#include "VUQBaker.h"
#include "VUQDialog.h"

namespace vuq {

// What the dialog has been given.
struct Dialog {
    void* parent = nullptr;
    nsVuqDlg::vuqDlgState state{};
    const char* product = "";
    const char* version = "";
    const char* platform = "";
    const VUQBaker* baker = nullptr;  // null again once it has been removed
    bool modal = false;
};

struct Control {
    // While set, is told the name of every call into either library, before the call does anything.
    std::function<void(std::string_view call)> onCall;
    // While set, takes the place of the dialog's run.
    std::function<int(const VUQBaker&)> run;

    Dialog dialog;
    int bakersAlive = 0;

    void Announce(std::string_view call) const {
        if (onCall) onCall(call);
    }
};

Control& TheControl();

// The dialog's own run.
int Run(const VUQBaker& baker);

}  // namespace vuq
