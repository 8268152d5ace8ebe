/*
 * Builds the parts that the window and facade psi dialogs share: a read-only number field, the
 * dialog layout with its button row, the switch between an assistant step and a single dialog, and
 * a spacer list. The list is kept in step with the global spacer table through the TPsiListen
 * signal.
 */
#include "ui/window/PsiDialogTeile.h"

#include "l10n/FRStringResource.h"
#include "refdata/PsiListen.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/TabOrder.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// Signals are blocked, so clearing and refilling reach none of the dialog's row handlers. The
// tooltips are set row by row from the new names.
void SetAbstandhalter(QListWidget* liste, const QStringList& namen) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(namen);
    // A designation wider than the list is shown whole in its tooltip.
    for (int zeile = 0; zeile < liste->count(); ++zeile) {
        liste->item(zeile)->setToolTip(namen[zeile]);
    }
}

} // namespace

TNumericEdit* PsiZahlenfeld(QWidget* parent, const QString& name, int dezimalen) {
    auto* feld = new TNumericEdit(parent);
    feld->setObjectName(name);
    feld->SetDecimals(dezimalen);
    feld->SetRange(0.0, 100.0);
    feld->SetInput(false);
    // Wide enough for "10.0000": the name fields beside it would squeeze it otherwise.
    const QString breitester = QStringLiteral("10.") + QString(dezimalen, u'0');
    feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(breitester) + 16);
    return feld;
}

void PsiDialogLayout(QDialog& dialog, QLayout* oben, QPushButton* info, QPushButton* zurueck,
                     QPushButton* ok, QPushButton* abbrechen) {
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(info);
    knoepfe->addStretch();
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(oben, 1);
    layout->addLayout(knoepfe);
    dialog.setSizeGripEnabled(true);
    // The tab order runs through the buttons from left to right.
    SetTabOrder({info, zurueck, ok, abbrechen});
}

void PsiAssistentenSchritt(QPushButton* ok, QPushButton* zurueck, bool schritt) {
    // "&OK" reads the same in every language.
    ok->setText(schritt ? Msg(u"Lnext") : QStringLiteral("&OK"));
    zurueck->setVisible(schritt);
}

void AbstandhalterListeFuehren(QListWidget* liste, const QStringList& namen) {
    SetAbstandhalter(liste, namen);
    // The list is the connection's context object, so the connection ends when the list is
    // destroyed; changes to the other lists are ignored.
    QObject::connect(&PsiListen(), &TPsiListen::ListeGeaendert, liste,
                     [liste](TPsiListen::TListe art, const QStringList& eintraege) {
                         if (art == TPsiListen::TListe::Abstandhalter) {
                             SetAbstandhalter(liste, eintraege);
                         }
                     });
}

} // namespace vitrano
