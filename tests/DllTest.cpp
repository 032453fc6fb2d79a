// What Windows sees of the DLL.

#include "Detour.h"
#include "PluginTest.h"

namespace {

using Dll = PluginTest;

std::vector<HMODULE> quietModules;

BOOL WINAPI RefuseToDisable(HMODULE module) {
    quietModules.push_back(module);
    return FALSE;
}

TEST_F(Dll, AsksForNoThreadNotificationsAndSucceedsWhateverTheReason) {
    const Detour detour("kernel32.dll", "DisableThreadLibraryCalls", RefuseToDisable);
    Load();
    const HMODULE module = GetModuleHandleA("tqCreoPa2VUQDemo.dll");
    EXPECT_EQ(quietModules, std::vector(1, module));

    auto* base = reinterpret_cast<char*>(module);
    const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto entry = reinterpret_cast<BOOL(WINAPI*)(HMODULE, DWORD, void*)>(
        base + headers->OptionalHeader.AddressOfEntryPoint);
    EXPECT_EQ(entry(module, DLL_THREAD_ATTACH, nullptr), TRUE);
    EXPECT_EQ(entry(module, DLL_THREAD_DETACH, nullptr), TRUE);

    plugin.reset();
    EXPECT_EQ(quietModules, std::vector(4, module));
}

}  // namespace
