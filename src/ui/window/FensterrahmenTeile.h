#pragma once

// What the parts of the frame dialog share: sizes, defaults, the profile positions of a window
// system and the captions of the frame rows. For TFRfensterrahmen's own sources only.

#include "core/WERWindowSystem.h"
#include "ui/window/TFRfensterrahmen.h"

#include <QString>
#include <QStringList>
#include <array>

namespace vitrano {

class TNumericEdit;

namespace fensterrahmen {

inline constexpr double StandardUf = 1.8;
inline constexpr int TypBildGroesse = 120;
inline constexpr int MaterialBildGroesse = 160;
inline constexpr int ZweiteilTyp = 8;
inline constexpr int UfZeile = 0; // the Uf row of the common frame

// The seven profile positions of a window system in the order of the dialog's rows.
inline constexpr std::array<TWERWindowSystemData TWERWindowSystem::*, TFRfensterrahmen::Positionen>
    Profilpositionen = {&TWERWindowSystem::FixedJamb, &TWERWindowSystem::FixedHead,
                        &TWERWindowSystem::FixedSill, &TWERWindowSystem::SashJamb,
                        &TWERWindowSystem::SashHead,  &TWERWindowSystem::SashSill,
                        &TWERWindowSystem::Mullion};

// The rows of the two-part window named after the profile positions, as the energy rating
// names them.
const QStringList& ProfilZeilenTexte();
// Whether two window systems have the same profile values and material.
bool GleicheProfile(const TWERWindowSystem& a, const TWERWindowSystem& b);
TNumericEdit* NeuesZahlenfeld(QWidget* parent, const QString& name, int decimals, double value);
// Captions of the frame rows per window type, from the message catalogue.
QStringList ZeilenTexte(int fenstertyp);

} // namespace fensterrahmen

} // namespace vitrano
