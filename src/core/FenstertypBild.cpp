/*
 * Maps window-type codes 1 to 9 to short names, picture file names and start sizes; the picture
 * name is built from the short name, so both answer empty for the same out-of-range codes.
 */
#include "core/FenstertypBild.h"

#include <array>

namespace vitrano {

namespace {

constexpr std::array<const char16_t*, LetzterFenstertyp> Kurznamen = {
    u"einfl", u"zweifl",   u"dreifl",   u"einflOber", u"zweiflOber",
    u"fest",  u"vertikal", u"zweiteil", u"horizontal"};

} // namespace

QString FenstertypKurzname(int fenstertyp) {
    if (fenstertyp < ErsterFenstertyp || fenstertyp > LetzterFenstertyp) {
        return {};
    }
    // Codes start at 1, so code 2 reads index 1, "zweifl".
    return QString::fromUtf16(Kurznamen[static_cast<std::size_t>(fenstertyp - 1)]);
}

QString FenstertypBilddatei(int fenstertyp) {
    const QString kurzname = FenstertypKurzname(fenstertyp);
    if (kurzname.isEmpty()) {
        return {};
    }
    return QStringLiteral("fenster_") + kurzname + QStringLiteral(".jpg");
}

TStandardLaengen StandardLaengen(int fenstertyp) {
    switch (fenstertyp) {
    case 3:
        return {2.46, 1.48, 0.0};
    case 4:
    case 5:
        return {1.23, 1.48, 0.4};
    case 7:
        return {1.23, 0.74, 0.74};
    case 9:
        return {0.62, 0.62, 1.48};
    // Codes without their own case, including any outside 1 to 9, get these sizes.
    default:
        return {1.23, 1.48, 0.0};
    }
}

} // namespace vitrano
