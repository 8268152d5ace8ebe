#pragma once

#include "core/WERSystem.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vitrano {

class TStringGrid;
class TTitlePanel;

// Editor of the window-system catalogue: manufacturers and their systems in a tree (renamed in
// place), the seven profile positions of the chosen system in a grid. Opens the catalogue of
// the program folder; saves, loads and starts catalogues on request. Closing with unsaved
// changes asks whether to save them.
class TFrEditSystemdata : public QDialog {
    Q_OBJECT

public:
    static constexpr int Positionen = 7;

    explicit TFrEditSystemdata(QWidget* parent = nullptr);
    ~TFrEditSystemdata() override;

    // The catalogue being edited.
    const TWERSystem& Katalog() const { return *FWERSystem; }
    // The system shown in the grid, or none.
    TWERWindowSystem* CurrentSystem() const { return FCurrentsystem; }
    bool Geaendert() const { return FGeaendert; }

    void FormShow();
    void tvHerstellerChange();
    void bNeuerHerstellerClick();
    void bNeuesSystemClick();
    void bLoeschenClick();
    // False when nothing was saved (cancelled or failed; a failure is reported).
    bool bSpeichernClick();
    void bNeueDatenbankClick();
    void bLadenClick();
    void cbMaterialChange();

    // Closing (also loading and a new catalogue): unsaved changes are saved (Yes), discarded
    // (No) or keep the editor as it is (Cancel).
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void SpaltenBreitenAnpassen();
    void ConnectWidgets();
    void BaumFuellen();
    QTreeWidgetItem* HerstellerKnoten(TWERManufacturer& hersteller);
    QTreeWidgetItem* SystemKnoten(QTreeWidgetItem& eltern, TWERWindowSystem& system);
    void ZeigeSystem(TWERWindowSystem* system);
    void ZelleGeaendert(int zeile, int spalte);
    void KnotenUmbenannt(QTreeWidgetItem* knoten);
    // Enter: to the next column, from the last one to the first value of the next row.
    void NaechsteZelle();
    void NeuerKatalog(std::unique_ptr<TWERSystem> katalog);
    // Unsaved changes are saved (Yes) or discarded (No); false when the user cancels or the
    // save fails, and the changes stay.
    bool AenderungenSichern();

    std::unique_ptr<TWERSystem> FWERSystem;
    TWERWindowSystem* FCurrentsystem = nullptr;
    bool FGeaendert = false;
    bool FGeladen = false;
    bool FFuellen = false; // the widgets are being filled, not edited
    QString FTitelOhneSystem;
    bool FEnterVerarbeitet = false;

    QTreeWidget* tvHersteller;
    TTitlePanel* pSystemdaten;
    TStringGrid* jvg;
    QComboBox* cbMaterial;
    QPushButton* bNeuerHersteller;
    QPushButton* bNeuesSystem;
    QPushButton* bLoeschen;
    QPushButton* bSpeichern;
    QPushButton* bNeueDatenbank;
    QPushButton* bLaden;
    QPushButton* bSchliessen;
};

} // namespace vitrano
