/*
 * Psi hint shown when Ug lies outside the psi table's range.
 */
#pragma once

#include "ui/window/PsiHinweis.h"

namespace vitrano {

class TFRMeldungPSI2 : public TPsiHinweis {
    Q_OBJECT

public:
    explicit TFRMeldungPSI2(QWidget* parent = nullptr);
};

} // namespace vitrano
