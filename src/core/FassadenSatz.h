#pragma once

#include "core/BerechnungsParameter.h"
#include "core/Elemente.h"
#include "core/Objektdaten.h"
#include "core/PictureDrawing.h"
#include "core/PictureLayout.h"
#include "core/PictureProblem.h"
#include "core/Published.h"
#include "core/WERWindowSystem.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace vitrano {

// The project record: one window or one curtain-wall facade as a grid of
// AnzahlVertikal rows by AnzahlHorizontal columns of elements.
class TFassadenSatz {
public:
    static constexpr std::string_view ClassName = "TFassadenSatz";

    bool Fassade = false;
    bool RahmenManuell = false;
    int AnzahlRahmen = 0;      // filled by the import of old files only
    double Gesamtbreite = 0.0; // m
    double Gesamthoehe = 0.0;  // m
    int AnzahlHorizontal = 0;  // columns
    int AnzahlVertikal = 0;    // rows
    TObjektdaten Objektdaten;
    TElemente Elemente;
    int StandardMaterial = 0;         // glass-list row of the standard infill
    double VerschraubungDeltaU = 0.0; // surcharge for profile screw fixing, W/(m²K)
    QString DruckRahmen;
    QString DruckGlas;
    QString DruckAbstand;
    QString DruckPaneel;
    QString DruckBild;
    double ErgebnisFlaecheGesamt = 0.0;
    double ErgebnisFlaecheRahmen = 0.0;
    double ErgebnisFlaecheGlase = 0.0;
    double ErgebnisUwertGesamt = 0.0;
    double ErgebnisUGlas = 0.0;
    double ErgebnisURahmen = 0.0;
    double ErgebnisProzentRahmen = 0.0;
    double ErgebnisGlasrandlaenge = 0.0;
    double ErgebnisSprossenlaenge = 0.0;
    int Fenstertyp = 0; // window type 1..9, facade method 100, 200, 300
    double FensterPsiBasis = 0.0;
    double FensterPsiKorrektur = 0.0;
    double FensterGlasdickeAussen = 0.0;
    double FensterGlasdickeInnen = 0.0;
    QString WindowEnergyType; // "wer" for an energy-rating window
    double Airleakage = 0.1;
    double OpeningLightLength = 4.19;
    double UValueHotBox = 0.0;
    bool HotBox = false;
    QString HotBoxProduct;
    TWERWindowSystem WindowSystem;

    QString FName; // not used

    TFassadenSatz() = default;
    TFassadenSatz(const TFassadenSatz& source);
    TFassadenSatz& operator=(const TFassadenSatz& source);
    TFassadenSatz(TFassadenSatz&&) noexcept = default;
    TFassadenSatz& operator=(TFassadenSatz&&) noexcept = default;
    ~TFassadenSatz() = default;

    // Deep copy of the saved state; the grid index is rebuilt on first access.
    void Assign(const TFassadenSatz& source);

    bool IsEnergyRating() const;

    // Calculation. None of these raise. Rechne answers whether it completed:
    // on an overflow it stops, and the results written before stay, so a
    // caller must not present them as the record's results.
    bool Rechne();
    // Totals of the grid; false on an overflow, the total concerned keeps its
    // previous value.
    bool RechneGesamtflaeche();
    bool RechneGesamtBreite();
    bool RechneGesamtHoehe();
    // Both rounded to four decimals; 0 when a sum overflows.
    double Dichtungsflaeche() const;
    double GlasFlaecheOhneDichtung() const;
    // The same, but nothing when a sum overflows, for callers that fail then.
    std::optional<double> GlasFlaecheOhneDichtungGeprueft() const;
    const TBerechnungsParameter& Parameter() const { return FParameter; }

    // Grid geometry.
    void SetFenstertyp(int fenstertyp);
    void SetFassadenTyp(int fassadenTyp, int pfosten, int riegel, double breite, double hoehe);
    void SetzeFensterlaengen(double a, double b, double c, int neuerTyp);
    // Element at a 1-based row and column; none outside the grid or where the
    // record holds fewer elements than its grid.
    TElement* GetElement(int zeile, int spalte);
    // Element at a point given in centimetres from the top-left corner, or none.
    TElement* GetElementZu(double posX, double posY);
    void ElementArrayAufbauen();

    // Pictures, at 2 pixels per centimetre unless the record is too large for
    // that (core/PictureLayout.h).
    // Draws every element picture for the given window type or facade method
    // and places it: FTopLeft is the position of its left edge in its row and
    // of its top edge in its column, summed from the sizes before it. Only
    // the placed elements are visited. A record with an incomplete grid or
    // too large even at the smallest scale gets none (BildProblem says why).
    void ElementBilderErzeugen(int fenstertyp);
    // The whole window or facade: as wide as the pictures of row 1, as high as
    // those of column 1, every element picture at its FTopLeft. Element
    // pictures not drawn yet (a new or copied record) are drawn first. A null
    // picture on error.
    QImage GeneriereGesamtBild();
    // Cuts the whole picture into equal cells, one per element, for the
    // editor's grid of equal cells (FBildEditor).
    void EditorBilderSchneiden();
    // Element pictures for the record's Fenstertyp, then the editor cells.
    void BilderErzeugen();
    // Pixels per centimetre of the pictures last drawn.
    double BildMassstab() const { return FBildMassstab; }
    // Bounds for the pictures drawn from now on (already drawn ones stay); a picture that is only
    // written out takes fewer pixels than the editor's.
    void SetBildGrenzen(const TPictureBounds& grenzen) { FBildGrenzen = grenzen; }
    // Why the record has no whole picture; None while it has one.
    PictureProblem BildProblem() const { return FBildProblem; }
    // The element at a pixel of the whole picture (already divided by any
    // zoom), converted to whole centimetres at the scale the pictures were
    // drawn with; none outside the elements.
    TElement* GetElementImBild(QPoint punkt);

    static constexpr auto Published() {
        using S = TFassadenSatz;
        return std::make_tuple(
            Publish("Fassade", &S::Fassade), Publish("RahmenManuell", &S::RahmenManuell),
            Publish("AnzahlRahmen", &S::AnzahlRahmen), Publish("Gesamtbreite", &S::Gesamtbreite),
            Publish("Gesamthoehe", &S::Gesamthoehe),
            Publish("AnzahlHorizontal", &S::AnzahlHorizontal),
            Publish("AnzahlVertikal", &S::AnzahlVertikal), Publish("Objektdaten", &S::Objektdaten),
            Publish("Elemente", &S::Elemente), Publish("StandardMaterial", &S::StandardMaterial),
            Publish("VerschraubungDeltaU", &S::VerschraubungDeltaU),
            Publish("DruckRahmen", &S::DruckRahmen), Publish("DruckGlas", &S::DruckGlas),
            Publish("DruckAbstand", &S::DruckAbstand), Publish("DruckPaneel", &S::DruckPaneel),
            Publish("DruckBild", &S::DruckBild),
            Publish("ErgebnisFlaecheGesamt", &S::ErgebnisFlaecheGesamt),
            Publish("ErgebnisFlaecheRahmen", &S::ErgebnisFlaecheRahmen),
            Publish("ErgebnisFlaecheGlase", &S::ErgebnisFlaecheGlase),
            Publish("ErgebnisUwertGesamt", &S::ErgebnisUwertGesamt),
            Publish("ErgebnisUGlas", &S::ErgebnisUGlas),
            Publish("ErgebnisURahmen", &S::ErgebnisURahmen),
            Publish("ErgebnisProzentRahmen", &S::ErgebnisProzentRahmen),
            Publish("ErgebnisGlasrandlaenge", &S::ErgebnisGlasrandlaenge),
            Publish("ErgebnisSprossenlaenge", &S::ErgebnisSprossenlaenge),
            Publish("Fenstertyp", &S::Fenstertyp), Publish("FensterPsiBasis", &S::FensterPsiBasis),
            Publish("FensterPsiKorrektur", &S::FensterPsiKorrektur),
            Publish("FensterGlasdickeAussen", &S::FensterGlasdickeAussen),
            Publish("FensterGlasdickeInnen", &S::FensterGlasdickeInnen),
            Publish("WindowEnergyType", &S::WindowEnergyType),
            Publish("Airleakage", &S::Airleakage, 0.1),
            Publish("OpeningLightLength", &S::OpeningLightLength, 4.19),
            Publish("UValueHotBox", &S::UValueHotBox), Publish("HotBox", &S::HotBox),
            Publish("HotBoxProduct", &S::HotBoxProduct), Publish("WindowSystem", &S::WindowSystem));
    }

private:
    TBerechnungsParameter FParameter;

    // Grid index: the elements placed row by row, flattened. Valid for the
    // collection state and grid size it was built for.
    std::vector<TElement*> FElementArray;
    bool FElementArrayGebaut = false;
    std::uint64_t FElementArrayVersion = 0;
    int FElementArrayZeilen = 0;
    int FElementArraySpalten = 0;

    double FBildMassstab = StandardBildMassstab;
    TPictureBounds FBildGrenzen;
    PictureProblem FBildProblem = PictureProblem::None;

    bool ElementArrayAktuell() const;
    // Size of the whole picture from the element pictures drawn.
    QSize GesamtBildGroesse();
    // Draws the element pictures if they are missing; false, with BildProblem set, when the
    // record has no whole picture.
    bool ElementBilderBereit();
    // A part of the whole picture, white where no element covers it; null when empty or too
    // large.
    QImage Ausschnitt(const QRect& bereich);
    // The placed elements, row by row.
    const std::vector<TElement*>& PlatzierteElemente();
    PictureProblem RasterProblem();
    bool ElementBilderFehlen();
    void ElementBilderLoeschen();
    void ElementArrayLeeren();
};

} // namespace vitrano
