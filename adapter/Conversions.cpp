#include "Conversions.h"

#include <cstring>
#include <cwchar>

namespace tq::Morvane {

std::string Narrow(const wchar_t* text) {
    // WideToNarrow takes no size, so the buffer must hold the worst case.
    constexpr std::size_t kMostBytesPerCharacter = 4;
    if (!text) return {};
    std::string buffer(std::wcslen(text) * kMostBytesPerCharacter + 1, '\0');
    if (!WideToNarrow(buffer.data(), text)) return {};
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

QString ChildId(const CADObj& parent, int id) {
    return parent.GetId() + QStringLiteral(".%1").arg(id);
}

QString NumberedName(const std::string& name, int id) {
    // The name stays out of the pattern: it may hold markers of its own.
    return QString::fromUtf8(name.c_str()) + QStringLiteral("_%1").arg(id);
}

Color ColorOfFractions(const ProTriple& fractions) {
    const auto toByte = [](double fraction) {
        return static_cast<unsigned char>(static_cast<int>(fraction * 255.0));
    };
    return {toByte(fractions[0]), toByte(fractions[1]), toByte(fractions[2])};
}

Color ColorOfCode(int colorCode) {
    ProTriple fractions{};
    if (ProColormapGet(colorCode, &fractions) != kSuccess) return {};
    return ColorOfFractions(fractions);
}

}  // namespace tq::Morvane
