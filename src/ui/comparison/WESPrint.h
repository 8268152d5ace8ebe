#pragma once

class QWidget;

namespace vitrano {

class TWESDatensatz;

// The comparison sheet of the record in a preview, from which it is printed or saved as PDF; a
// missing or broken template is named in a message. Recalculates the record; answers whether the
// differences could be calculated (no division by zero).
bool ZeigeVergleichsbericht(QWidget* parent, TWESDatensatz& satz);

} // namespace vitrano
