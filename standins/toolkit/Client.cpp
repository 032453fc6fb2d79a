// The part of the TOOLKIT that is linked into the plug-in: the two functions that Creo looks up.
#include "ProToolkit.h"

#ifdef _WIN32
#define EXPORTED extern "C" __declspec(dllexport)
#else
#define EXPORTED extern "C"
#endif

EXPORTED int user_initialize_plus(const wchar_t* applicationFolder, const wchar_t* language) {
    const ProStatus status = ProClientStart(applicationFolder, language);
    return status == kSuccess ? user_initialize(0, nullptr, "", "", nullptr) : status;
}

EXPORTED void user_terminate_plus() { user_terminate(); }
