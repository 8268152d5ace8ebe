/*
 * Psi hint for manually entered Uf or Ug values, built by TPsiHinweis.
 */
#pragma once

#include "ui/window/PsiHinweis.h"

namespace vitrano {

class TFRMeldungPSI : public TPsiHinweis {
    Q_OBJECT

public:
    explicit TFRMeldungPSI(QWidget* parent = nullptr);
};

} // namespace vitrano
