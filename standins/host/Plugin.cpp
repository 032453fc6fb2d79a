#include "Plugin.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host {
namespace {

using Function = void (*)();

#ifdef _WIN32
void* Load(const std::filesystem::path& module) {
    return LoadLibraryExW(module.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void Unload(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
std::string LastError() { return "Windows error " + std::to_string(GetLastError()); }
#else
void* Load(const std::filesystem::path& module) { return dlopen(module.c_str(), RTLD_NOW); }
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}
void Unload(void* library) { dlclose(library); }
std::string LastError() { return dlerror(); }
#endif

}  // namespace

Plugin::Plugin(const std::filesystem::path& module) : library(nullptr, Unload) {
    const std::filesystem::path fullPath = absolute(module).make_preferred();
    library.reset(Load(fullPath));
    if (!library) {
        const std::string reason = LastError();
        throw std::runtime_error("cannot load " + module.string() + ": " + reason);
    }
    initialize =
        reinterpret_cast<decltype(initialize)>(Find(library.get(), "user_initialize_plus"));
    terminate = Find(library.get(), "user_terminate_plus");
    if (!initialize || !terminate) {
        throw std::runtime_error(module.string() + " is not a TOOLKIT application");
    }
}

int Plugin::Start(const std::filesystem::path& folder, const std::wstring& language) const {
    // Unit by unit, not through an encoding: outside Windows a name may hold any bytes.
    const std::wstring wide(folder.native().begin(), folder.native().end());
    return initialize(wide.c_str(), language.c_str());
}

void Plugin::End() const { terminate(); }

}  // namespace host
