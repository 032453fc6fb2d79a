#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD /*reason*/, LPVOID /*reserved*/) {
    DisableThreadLibraryCalls(module);
    return TRUE;
}
