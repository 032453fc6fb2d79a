// Start-up, commands, the window and the conversion of texts.
#include <cstring>

#include "State.h"

using namespace creo;

namespace {

// Takes one character off a text in UTF-16 or UTF-32, whichever wchar_t holds.
char32_t TakeCharacter(const wchar_t*& text) {
    const auto first = static_cast<char32_t>(*text++);
    if (first < 0xD800 || first > 0xDFFF) return first;
    const auto second = static_cast<char32_t>(*text++);
    if (first > 0xDBFF || second < 0xDC00 || second > 0xDFFF) throw Refusal{Refusal::kNoAnswer};
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    unsigned following = 0;
    for (const char32_t limit : {0x80U, 0x800U, 0x10000U}) following += character >= limit ? 1 : 0;
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

}  // namespace

ProStatus ProClientStart(const wchar_t* applicationFolder, const wchar_t* language) {
    return Serve({__func__}, [&](State& state) {
        const std::wstring_view wide = applicationFolder;
        const std::filesystem::path::string_type folder(wide.begin(), wide.end());
        state.textFolder = std::filesystem::path(folder) / "text";
        const std::filesystem::path translated = state.textFolder / language;
        state.languageFolder = is_directory(translated) ? translated : state.textFolder;
        state.resourceFolder = state.languageFolder / "resource";
    });
}

ProStatus ProClientUseCommonResources() {
    return Serve({__func__},
                 [](State& state) { state.resourceFolder = state.textFolder / "resource"; });
}

ProStatus ProClientCheckWideCharSize(int applicationSize, int* toolkitSize) {
    return Serve({__func__, {applicationSize}}, [&](State&) {
        if (applicationSize != sizeof(wchar_t)) throw Refusal{Refusal::kNoAnswer};
        *toolkitSize = sizeof(wchar_t);
    });
}

ProStatus ProCmdActionAdd(const char* name, ProActionCallback action, int priority,
                          ProAccessCallback access, int firstFlag, int secondFlag,
                          ProCommand* command) {
    return Serve({__func__, {name, priority, firstFlag, secondFlag}}, [&](State& state) {
        Require(action != nullptr && access != nullptr, "a command without its functions");
        Command& added = state.session.commands.emplace_back();
        added.name = name;
        added.action = action;
        added.access = access;
        *command = Lend<ProCommand>(state.commands, added);
    });
}

ProStatus ProCmdIconSet(ProCommand command, const char* iconFile) {
    return Serve({__func__, {iconFile}}, [&](State& state) {
        state.commands.Find(command)->iconFile = state.resourceFolder / iconFile;
    });
}

ProStatus ProCmdDesignate(ProCommand command, const char* labelKey, const char* helpKey,
                          const char* descriptionKey, const wchar_t* messageFile) {
    return Serve({__func__, {labelKey, helpKey, descriptionKey, messageFile}}, [&](State& state) {
        Command& designated = *state.commands.Find(command);
        designated.labelKey = labelKey;
        designated.helpKey = helpKey;
        designated.messageFile = state.languageFolder / messageFile;
    });
}

// There is no window, and nobody to select in one: these two show in the record only.
ProStatus ProSelbufferClear() {
    return Serve({__func__}, [](State&) {});
}

ProStatus ProWindowRefresh(int window) {
    return Serve({__func__, {window}},
                 [&](State&) { Require(window == kCurrentWindow, "no such window"); });
}

char* WideToNarrow(char* destination, const wchar_t* source) {
    const ProStatus status = Serve({__func__}, [&](State& state) {
        if (!destination || !source) throw Refusal{Refusal::kNullHandle};
        const bool latin1 = state.session.narrowsToLatin1;
        std::string text;
        while (*source != L'\0') {
            const char32_t character = TakeCharacter(source);
            if (character > (latin1 ? 0xFFU : 0x10FFFFU)) throw Refusal{Refusal::kNoAnswer};
            if (latin1) {
                text += static_cast<char>(character);
            } else {
                AppendUtf8(text, character);
            }
        }
        std::memcpy(destination, text.c_str(), text.size() + 1);
    });
    return status == kSuccess ? destination : nullptr;
}
