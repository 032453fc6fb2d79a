// Plays Creo's part: loads a plug-in and runs its command on the sample model.
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Plugin.h"
#include "SampleModel.h"

namespace {

namespace fs = std::filesystem;

std::ifstream Open(const fs::path& file, std::ios::openmode mode = std::ios::in) {
    std::ifstream stream(file, mode);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return stream;
}

// A message has four lines: its key, its English text and two that are not used.
std::string Message(const fs::path& file, const std::string& key) {
    std::ifstream stream = Open(file);
    for (std::array<std::string, 4> lines; stream;) {
        for (std::string& line : lines) std::getline(stream, line);
        if (stream && lines[0] == key) return lines[1];
    }
    throw std::runtime_error(file.string() + " has no message \"" + key + '"');
}

void CheckIcon(const fs::path& file) {
    std::string signature(4, '\0');
    Open(file, std::ios::binary).read(signature.data(), std::ssize(signature));
    if (signature != "GIF8") throw std::runtime_error(file.string() + " is not a GIF");
}

void Show(const creo::Command& command, const fs::path& folder) {
    const std::string label = Message(command.messageFile, command.labelKey);
    const std::string help = Message(command.messageFile, command.helpKey);
    CheckIcon(command.iconFile);
    std::cout << "Command " << command.name << "\n  label: " << label << "\n  help:  " << help
              << "\n  icon:  " << command.iconFile.lexically_relative(folder).generic_string()
              << "\n\n";
}

void Host(const fs::path& module) {
    creo::Session creo;
    creo.currentModel = &host::AddSampleModel(creo);
    const host::Plugin plugin(module);
    const fs::path folder = absolute(module).parent_path();
    if (plugin.Start(folder) != 0) throw std::runtime_error("the plug-in did not start");
    if (creo.commands.empty()) throw std::runtime_error("the plug-in added no command");

    const creo::Command& command = creo.commands.front();
    Show(command, folder);
    if (command.access(0) != kCommandAvailable) throw std::runtime_error("the command is disabled");
    if (command.action(nullptr) != 0) throw std::runtime_error("the command failed");
    plugin.End();

    if (!creo.misuses.empty()) throw std::runtime_error("the plug-in misused " + creo.misuses[0]);
    if (creo.Alive() != creo::Resources{}) throw std::runtime_error("the plug-in leaked");
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {  // main would get only what the code page can spell
#else
int main(int argc, char** argv) {
#endif
    try {
        if (argc != 2) throw std::runtime_error("give the plug-in's file as the one argument");
        Host(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "host: " << error.what() << '\n';
        return 1;
    }
}
