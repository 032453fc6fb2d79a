// Stands in for the VUQ dialog library. Every call applies to the dialog created last.
#pragma once

#include <array>

class VUQBaker;

namespace nsVuqDlg {

// The state in which the dialog opens. What the settings mean is the dialog's own business.
struct alignas(4) vuqDlgState {
    std::array<unsigned char, 43> leadingSettings;
    std::array<char, 512> modelPath;  // ended by a zero
    std::array<unsigned char, 5> trailingSettings;
};

}  // namespace nsVuqDlg

void crtVUQDialog(void* parent, const nsVuqDlg::vuqDlgState& state);
// The texts are not copied.
void setAboutInfo(const char* product, const char* version, const char* platform);
void setAdvMode();
void setVuqBacker(const VUQBaker* baker);
// Prints the about texts and the model to standard output, then tries out highlight and scene.
int execVUQDialog(bool modal);
