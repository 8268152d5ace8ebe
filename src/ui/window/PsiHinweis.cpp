/*
 * Base of the psi hint dialogs: it stacks the given texts as wrapping labels above the buttons
 * Weiter, Info and Korrigieren, and ends with OK, Cancel or Abort. The record set by SetDatensatz
 * decides whether facade or window information applies. This is decided again at each show and at
 * each Info click. Without a record, the window information is used.
 */
#include "ui/window/PsiHinweis.h"

#include "core/FassadenSatz.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/HintLayout.h"
#include "ui/window/TFRinfoPSI.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

QPushButton* Knopf(const QString& name, const QString& text, QWidget* parent) {
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(name);
    return knopf;
}

} // namespace

TPsiHinweis::TPsiHinweis(const QString& name, const QStringList& texte, QWidget* parent)
    : QDialog(parent)
    , FInfo(new TFRinfoPSI(this)) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Hinweis"));
    auto* layout = new QVBoxLayout(this);
    int nummer = 1;
    for (const QString& text : texte) {
        auto* label = new QLabel(text, this);
        // The labels are named Label1, Label2 and so on, in the order of texte.
        label->setObjectName(QStringLiteral("Label%1").arg(nummer++));
        label->setWordWrap(true);
        label->setMinimumWidth(420);
        layout->addWidget(label);
    }
    auto* bweiter = Knopf(QStringLiteral("Bweiter"), QStringLiteral("&Weiter"), this);
    auto* binfo = Knopf(QStringLiteral("Binfo"), QStringLiteral("&Info: Psi"), this);
    auto* bkorrigieren =
        Knopf(QStringLiteral("Bkorrigieren"), QStringLiteral("&Korrigieren"), this);
    bweiter->setDefault(true);
    layout->addLayout(HintButtons({bweiter, binfo, bkorrigieren}));
    connect(bweiter, &QPushButton::clicked, this, &TPsiHinweis::BweiterClick);
    connect(binfo, &QPushButton::clicked, this, &TPsiHinweis::BinfoClick);
    connect(bkorrigieren, &QPushButton::clicked, this, &TPsiHinweis::BkorrigierenClick);
}

TPsiHinweis::~TPsiHinweis() = default;

// Visibility is settled at each show, because SetDatensatz may change the record between shows;
// the button is found by its object name.
void TPsiHinweis::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    findChild<QPushButton*>(QStringLiteral("Binfo"))
        ->setVisible(TFRinfoPSI::InfoVorhanden(FDatensatz != nullptr && FDatensatz->Fassade));
}

void TPsiHinweis::BweiterClick() {
    done(static_cast<int>(TModalResult::OK));
}

void TPsiHinweis::BinfoClick() {
    if (FDatensatz != nullptr && FDatensatz->Fassade) {
        FInfo->ShowFassadenInfo();
    } else {
        FInfo->ShowFensterInfo();
    }
    // After the information, the hint ends with Cancel, not OK.
    done(static_cast<int>(TModalResult::Cancel));
}

void TPsiHinweis::BkorrigierenClick() {
    done(static_cast<int>(TModalResult::Abort));
}

} // namespace vitrano
