#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace host {

// A TOOLKIT application, loaded as Creo would load it, and unloaded at the end.
class Plugin {
public:
    // Throws std::runtime_error if the module cannot be loaded or lacks an entry point.
    explicit Plugin(const std::filesystem::path& module);

    // Needs a creo::Session. The folder is the one that holds text/. Gives the plug-in's status.
    int Start(const std::filesystem::path& folder, const std::wstring& language = L"english") const;
    void End() const;

private:
    std::unique_ptr<void, void (*)(void*)> library;
    int (*initialize)(const wchar_t* applicationFolder, const wchar_t* language) = nullptr;
    void (*terminate)() = nullptr;
};

}  // namespace host
