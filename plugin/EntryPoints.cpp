// What the TOOLKIT calls when Creo starts and ends the plug-in.
#include <iostream>

#include "Command.h"
#include "ProToolkit.h"

namespace {

constexpr int kCommandPriority = 5;
constexpr const char* kLabelKey = "-tqCreoPa2VUQDemo Label";
constexpr const char* kHelpKey = "-tqCreoPa2VUQDemo Help";

int CommandAccess(int /*mode*/) { return kCommandAvailable; }

}  // namespace

int user_initialize(int /*argc*/, char** /*argv*/, const char* /*version*/, const char* /*build*/,
                    wchar_t* /*error*/) {
    ProClientUseCommonResources();
    int toolkitCharSize = 0;
    ProClientCheckWideCharSize(sizeof(wchar_t), &toolkitCharSize);

    ProCommand command = nullptr;
    if (ProCmdActionAdd("tqCreoPa2VUQDemo", CommandAction, kCommandPriority, CommandAccess, 1, 1,
                        &command) == kSuccess) {
        ProCmdIconSet(command, "tqCreoPa2VUQ_large.gif");
        ProCmdDesignate(command, kLabelKey, kHelpKey, kHelpKey, L"tqCreoPa2VUQ.i18n");
    }
    return 0;
}

void user_terminate() { std::cout << "user_terminate" << std::endl; }
