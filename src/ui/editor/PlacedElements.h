#pragma once

#include <vector>

namespace vitrano {

class TElement;
class TFassadenSatz;

// The elements placed in the grid, row by row. Walks the elements, never the declared grid,
// which a damaged file may make far larger than the elements it holds.
std::vector<TElement*> PlatzierteElemente(TFassadenSatz& satz);

} // namespace vitrano
