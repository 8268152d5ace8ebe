// Feeds arbitrary bytes to the XML reader of project, comparison and
// catalogue files, as the program reads them, and does with the result what
// the program does: calculates, rates, asks the getters and draws. Whatever
// was read is written back and read again: a file the program wrote must
// read back whole and equal.

#include "core/FassadenSatz.h"
#include "core/PictureLayout.h"
#include "core/WERSystem.h"
#include "core/WESDatensatz.h"
#include "files/XmlFile.h"
#include "rating/EnergyRating.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

vitrano::TXmlPropertySerializer Serializer() {
    return vitrano::FileSerializer({true, vitrano::TNumberFormat::Comma()});
}

// The record as far as it could be read, then written and read back once more.
template <class C>
void Read(const QByteArray& data, C& record) {
    try {
        Serializer().DeSerialize(record, data);
    } catch (const vitrano::XMLSerializerException&) {
    } catch (const vitrano::EConvertError&) {
    }
    const QByteArray written = Serializer().Serialize(record);
    C again;
    try {
        Serializer().DeSerialize(again, written);
    } catch (const std::exception&) {
        std::abort(); // our own file refused
    }
    if (Serializer().Serialize(again) != written) {
        std::abort(); // our own file read back different
    }
}

void AskGetters(const vitrano::TFassadenSatz& satz) {
    const vitrano::TElemente& elemente = satz.Elemente;
    elemente.GetGesamtFlaeche();
    elemente.GetRahmenFlaeche();
    elemente.GetGlasFlaeche();
    elemente.GetGlasRandLaenge();
    elemente.GetSprossenLaenge();
    elemente.GetUWertGesamt();
    elemente.GetUWertGlas();
    elemente.GetUWertRahmen();
    elemente.GetAnteilRahmen();
    elemente.GetDichtungsFlaeche();
    vitrano::GetLFactor(satz);
    vitrano::GetSolarFactor(satz);
    vitrano::GetUwWER(satz);
    vitrano::GetBFRCRating(satz);
    vitrano::GetGwWER(satz);
}

// Pixels of the element pictures at 2 pixels per centimetre, capped.
double PicturePixels(vitrano::TFassadenSatz& satz) {
    satz.GetElement(1, 1); // places the elements
    double pixels = 0.0;
    for (const vitrano::TElement& element : satz.Elemente) {
        const double breite = std::abs(element.Breite()) * 200.0;
        const double hoehe = std::abs(element.Hoehe()) * 200.0;
        pixels += std::isfinite(breite * hoehe) ? breite * hoehe : 1e30;
    }
    return pixels;
}

// Small records are drawn in full, as the editor, the reports and the
// command-line program do; the layout of large ones is worked out without
// drawing, so that every run stays fast and within memory.
void Draw(vitrano::TFassadenSatz& satz) {
    constexpr double MaxDrawnPixels = 4e6;
    if (PicturePixels(satz) <= MaxDrawnPixels && satz.AnzahlHorizontal <= 64 &&
        satz.AnzahlVertikal <= 64) {
        satz.BilderErzeugen();
        satz.GeneriereGesamtBild();
        satz.GetElementImBild(QPoint(10, 10));
        return;
    }
    const long long zellenImRaster =
        static_cast<long long>(satz.AnzahlHorizontal) * satz.AnzahlVertikal;
    if (satz.AnzahlHorizontal <= 0 || zellenImRaster > satz.Elemente.Count()) {
        return; // no picture: the grid is not complete
    }
    std::vector<vitrano::TPictureCell> zellen;
    for (const vitrano::TElement& element : satz.Elemente) {
        if (element.FSpalte < satz.AnzahlHorizontal) {
            zellen.push_back({element.FZeile, element.FSpalte,
                              vitrano::Pixel(element.Breite(), false, satz.Fenstertyp),
                              vitrano::Pixel(element.Hoehe(), false, satz.Fenstertyp)});
        }
    }
    if (!zellen.empty()) {
        const vitrano::TPictureLayout layout(zellen, satz.AnzahlHorizontal);
        layout.Passt();
    }
}

void UseProject(vitrano::TFassadenSatz& satz) {
    AskGetters(satz);
    satz.Rechne();
    AskGetters(satz);
    satz.GetElementZu(10, 10);
    Draw(satz);
    vitrano::TFassadenSatz copy(satz);
    copy.Rechne();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    {
        vitrano::TFassadenSatz satz;
        Read(data, satz);
        UseProject(satz);
    }
    {
        vitrano::TWESDatensatz vergleich;
        Read(data, vergleich);
        vergleich.FensterUndVergleichRechnen();
        AskGetters(vergleich.Fenster1);
    }
    {
        vitrano::TWERSystem katalog;
        Read(data, katalog);
    }
    return 0;
}
