// Win32 only. A DLL's imports are bound to the DLL that they name, so a test program cannot replace
// a function by defining it. It can overwrite the function's first instruction with a jump.
#pragma once

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

// While it lives, every call of the exported function, from any module, goes to the replacement.
class Detour {
public:
    template <class Function>
    Detour(const char* library, const char* name, Function* replacement)
        : entry(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(library), name))) {
        DWORD protection = 0;
        if (!entry || !VirtualProtect(entry, code.size(), PAGE_EXECUTE_READWRITE, &protection)) {
            throw std::runtime_error(name);
        }
        const std::uint32_t distance = reinterpret_cast<std::uintptr_t>(replacement) -
                                       reinterpret_cast<std::uintptr_t>(entry) - code.size();
        std::memcpy(&code[1], &distance, sizeof distance);
        SwapCode();
    }
    ~Detour() { SwapCode(); }
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;

private:
    void SwapCode() {
        std::swap_ranges(code.begin(), code.end(), static_cast<unsigned char*>(entry));
        FlushInstructionCache(GetCurrentProcess(), entry, code.size());
    }

    void* entry;
    std::array<unsigned char, 5> code{0xE9};  // jmp, with a relative distance
};
