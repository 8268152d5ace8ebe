#pragma once

// The calculation methods of a facade, held in the record's Fenstertyp.

namespace vitrano {

inline constexpr int Komponentenmethode = 100; // component method: catalogue profiles and spacers
inline constexpr int MethodeUTJ = 200;         // single assessment with U-values (TJ)
inline constexpr int MethodePsiTJ = 300;       // single assessment with psi values (TJ)

} // namespace vitrano
