#pragma once

#include <QByteArray>
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace vitrano {

class TFassadenSatz;
class TFrameFenster;
class TNumericEdit;
class TWESDatensatz;

// What the comparison asks of the window that owns the comparison record and of the editor. An
// empty function does nothing.
struct TWESHooks {
    // Asks for a comparison file and loads it into the owner's record; the record to show, or
    // none when nothing was loaded.
    std::function<TWESDatensatz*()> Oeffnen;
    // The owner's save command for the comparison record (the form has read itself already).
    std::function<void()> Speichern;
    // The record was written to this file: it becomes the current file.
    std::function<void(const QString& fileName)> Gespeichert;
    // The editor, modally, on window 1 or 2 of the comparison.
    std::function<void(TFassadenSatz& satz, int fenster)> FensterBearbeiten;
    // The editor's print command on window 1 or 2.
    std::function<void(TFassadenSatz& satz, int fenster)> FensterDrucken;
};

// The energy saving comparison of two windows over one heating period: the values of the
// heating period, two window panels and what the better window saves in heat, oil, money and
// CO2. The form works on the owner's record; "Rechnen" copies the fields into it.
class TFRWes : public QDialog {
    Q_OBJECT

public:
    explicit TFRWes(QWidget* parent = nullptr);

    // Shows the record (not owned) and calculates.
    void SetDatensatz(TWESDatensatz* satz);
    TWESDatensatz* Datensatz() const { return FDatensatz; }
    void SetHooks(TWESHooks hooks) { FHooks = std::move(hooks); }
    TWESHooks& Hooks() { return FHooks; }

    // Copies every field into the record.
    void FormularLesen();
    // Whether the comparison as the form shows it (fields, windows) differs from what it was
    // when the record was shown or last saved. False without a record.
    bool Geaendert() const;
    // What the form shows now counts as saved.
    void StandMerken();
    // "Rechnen": with the checks for missing window data unless a window was just chosen.
    void BRechnenClick(bool ohnePruefung = false);
    // Asks for a window project file for panel 1 or 2 and shows it; false when none was loaded.
    bool FensterAuswaehlen(int fenster);
    void BildClick(int fenster);
    void FensterDruckenClick(int fenster);
    void BOeffnenClick();
    void BSpeichernClick();
    void BSpeichernUnterClick();
    // The comparison sheet in a preview, from which it is printed or saved as PDF.
    void BDruckenClick();

    TFrameFenster* Panel(int fenster) const { return fenster == 1 ? FrameFenster1 : FrameFenster2; }

    TNumericEdit* edtDauerHeizperiode;
    TNumericEdit* edtAussentemperatur;
    TNumericEdit* edtRaumlufttemperatur;
    TNumericEdit* edtHeizwert;
    QComboBox* cbWaehrung;
    TNumericEdit* edtKosten;
    QLabel* lblWaehrungKosten;
    TNumericEdit* edtWirkungsgrad;
    TNumericEdit* edtDiffWaermeverluste;
    TNumericEdit* edtDiffWaermebedarf;
    TNumericEdit* edtDiffHeizoelBedarf;
    TNumericEdit* edtDiffCO2;
    TNumericEdit* edtDiffHeizoelKosten;
    QLabel* lblWaehrung;
    TFrameFenster* FrameFenster1;
    TFrameFenster* FrameFenster2;
    QPushButton* BRechnen;
    QPushButton* BOeffnen;
    QPushButton* BSpeichern;
    QPushButton* BSpeichernUnter;
    QPushButton* BDrucken;
    QPushButton* BZurueck;

protected:
    void done(int result) override;

private:
    QWidget* BuildEingaben();
    QWidget* BuildErgebnis();
    void ConnectHandlers();
    void FensterZeigen(int fenster);
    void WaehrungAnzeigen();
    void ErgebnisAnzeigen(bool gerechnet);
    void FormularLesenIn(TWESDatensatz& s) const;
    // The comparison as it would be saved now, with the fields read into a copy of the record.
    QByteArray Stand() const;
    bool FensterDatenFehlen(int fenster) const;
    TFassadenSatz& Fenster(int fenster) const;

    TWESDatensatz* FDatensatz = nullptr;
    TWESHooks FHooks;
    QByteArray FStand; // the comparison when shown or last saved
};

} // namespace vitrano
