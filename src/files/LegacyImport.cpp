/*
 * Fills the facade record, its elements, frames and infills from the binary record of old project
 * files, reading each field at a fixed byte offset through TLegacyRecord. ImportLegacyData first
 * checks the version, the length and the grid size. It then imports into a copy, which replaces
 * the caller's record only when every read succeeded. TUse decides per field whether a non-finite
 * number throws ELegacyFormatError (Real) or reads as 0 (StoredReal). Any such exception from the
 * reads is caught in ImportLegacyData and returned as the failure reason.
 */
#include "files/LegacyImport.h"

#include "core/UserMessages.h"
#include "files/XmlFile.h"

#include <array>

namespace vitrano {

namespace {

using namespace legacy;

// The calculation works with the main frame and infill of an element; the
// frame and glass of an inserted window and a few other fields are only
// stored. Junk in those imports as 0 instead of refusing the file.
enum class TUse { Calculated, StoredOnly };

// Calculated throws on a non-finite value; StoredOnly reads it as 0.
double ReadReal(const TLegacyRecord& record, qsizetype offset, TUse use) {
    return use == TUse::Calculated ? record.Real(offset) : record.StoredReal(offset);
}

// Four consecutive 8-byte doubles in the order Oben, Unten, Links, Rechts, so offset 224 covers
// bytes 224 to 255.
void ReadReals(TRealQuadrupel& target, const TLegacyRecord& record, qsizetype offset,
               TUse use = TUse::Calculated) {
    target.Oben = ReadReal(record, offset, use);
    target.Unten = ReadReal(record, offset + 8, use);
    target.Links = ReadReal(record, offset + 16, use);
    target.Rechts = ReadReal(record, offset + 24, use);
}

// Layout of the 448-byte frame record: four integers at 0 to 15, then four strings of capacity 50
// taking 51 bytes each (16, 67, 118, 169). An integer follows at 220, then seven groups of four
// doubles at 32-byte steps from 224, the last ending at 416 + 32 = 448.
void AssignOldFrame(TRahmen& rahmen, const TLegacyRecord& oldRahmen, TUse use) {
    rahmen.Material.Oben = oldRahmen.Integer(0);
    rahmen.Material.Unten = oldRahmen.Integer(4);
    rahmen.Material.Links = oldRahmen.Integer(8);
    rahmen.Material.Rechts = oldRahmen.Integer(12);
    rahmen.Bezeichnung.Oben = oldRahmen.ShortString(16, 50);
    rahmen.Bezeichnung.Unten = oldRahmen.ShortString(67, 50);
    rahmen.Bezeichnung.Links = oldRahmen.ShortString(118, 50);
    rahmen.Bezeichnung.Rechts = oldRahmen.ShortString(169, 50);
    rahmen.Abstandshalter = oldRahmen.Integer(220);
    ReadReals(rahmen.Rahmenbreite, oldRahmen, 224, use);
    ReadReals(rahmen.UWerte, oldRahmen, 256, use);
    ReadReals(rahmen.PSIInnen, oldRahmen, 288, use);
    ReadReals(rahmen.LaengeAussen, oldRahmen, 320, use);
    ReadReals(rahmen.LaengeInnen, oldRahmen, 352, use);
    ReadReals(rahmen.FLaeche, oldRahmen, 384, use);
    // PSIAussen is read as StoredOnly whatever use the caller passed.
    ReadReals(rahmen.PSIAussen, oldRahmen, 416, TUse::StoredOnly);
}

// Layout of the 75-byte infill record: an integer at 0, a string of capacity 50 in bytes 4 to 54,
// doubles at 55 and 67 around an integer at 63. 67 + 8 = 75 fills GlaseSize.
void AssignOldInfill(TGlas& glas, const TLegacyRecord& oldGlase, TUse use) {
    glas.Material = oldGlase.Integer(0);
    glas.Bezeichnung = oldGlase.ShortString(4, 50);
    glas.UWert = ReadReal(oldGlase, 55, use);
    glas.Farbe = oldGlase.Integer(63);
    glas.GWert = ReadReal(oldGlase, 67, use); // the energy rating reads the main infill's
}

// The cells lie row by row in a 12 by 12 grid of 1172-byte cells from byte 307, so zeile 1, spalte
// 2 starts at 307 + 14064 + 2344 = 16715. The whole grid ends at 307 + 144 × 1172 = 169075, where
// the result fields begin.
TLegacyRecord ElementRecord(const TLegacyRecord& satz, int zeile, int spalte) {
    return satz.Part(ElementsOffset + zeile * RowSize + spalte * ElementSize, ElementSize);
}

// Offsets within one 1172-byte cell. The infill at 104 (75 bytes) and the frame at 179 (448) are
// read as Calculated. The Sonderrahmen at 627 and the SonderFuellung at 1075 are read as
// StoredOnly. The parts are contiguous: 104 + 75 = 179, 179 + 448 = 627, 627 + 448 = 1075, 1075 +
// 75 = 1150.
void AssignOldElement(TElement& element, const TLegacyRecord& record) {
    element.Sonderbauteil = record.Boolean(0);
    element.SonderOeffnung = record.ShortString(1, 5);
    element.Bildname = record.ShortString(7, 30);
    element.Checked = record.Boolean(38);
    element.Visible = record.Boolean(39);
    element.Panele = record.Boolean(43);
    element.Lage.Oben = record.Boolean(44);
    element.Lage.Unten = record.Boolean(45);
    element.Lage.Links = record.Boolean(46);
    element.Lage.Rechts = record.Boolean(47);
    element.SetBreite(record.Real(48));
    element.SetHoehe(record.Real(56));
    element.FlaecheElement = record.Real(64);
    element.FlaecheFuellung = record.Real(80);
    element.FlaecheSonderFuellung = record.StoredReal(88);
    element.Uwert = record.Real(96);
    AssignOldInfill(element.Fuellung, record.Part(104, GlaseSize), TUse::Calculated);
    AssignOldFrame(element.Rahmen, record.Part(179, RahmenSize), TUse::Calculated);
    AssignOldFrame(element.Sonderrahmen, record.Part(627, RahmenSize), TUse::StoredOnly);
    AssignOldInfill(element.SonderFuellung, record.Part(1075, GlaseSize), TUse::StoredOnly);
    element.ManuellZeichnen = record.Boolean(1150);
    element.ZeileZeichnen = record.Boolean(1151);
    element.SpalteZeichnen = record.Boolean(1152);
    element.ElementZeichnen = record.Boolean(1153);
    element.FensterAlleRahmenGleich = record.Boolean(1154);
    element.GlasManuell = record.Boolean(1155);
    element.Sprossenaufteilung = record.Integer(1156);
    element.Sprossentyp = record.Integer(1160);
    element.SprossenPSI = record.Real(1164);
}

// Nine strings of capacity 30, 31 bytes each, at 0, 31, …, 248. The caller passes a part of 279
// bytes, which is 9 × 31.
void AssignOldObjektdaten(TObjektdaten& daten, const TLegacyRecord& record) {
    const std::array<QString*, 9> fields = {
        &daten.Firma,     &daten.Nutzer,      &daten.Objekt,    &daten.Fassadenabschnitt,
        &daten.Stockwerk, &daten.Positionsnr, &daten.Weiteres1, &daten.Weiteres2,
        &daten.Weiteres3};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        *fields[i] = record.ShortString(static_cast<qsizetype>(i) * 31, 30);
    }
}

// The window assistant kept its values in the unused grid cell (11, 11).
void AssignOldWindowValues(TFassadenSatz& satz, const TLegacyRecord& record) {
    // Cell (11, 11) starts at 307 + 11 × 14064 + 11 × 1172 = 167903 and ends at 169075, inside the
    // record. All four values are read with StoredReal, so non-finite ones become 0.
    const TLegacyRecord cell = ElementRecord(record, MaxGridIndex, MaxGridIndex);
    // Only the window assistant's dialogs show these.
    satz.FensterPsiBasis = cell.StoredReal(1164);
    satz.FensterPsiKorrektur = cell.StoredReal(64);
    satz.FensterGlasdickeAussen = cell.StoredReal(80);
    satz.FensterGlasdickeInnen = cell.StoredReal(72);
}

// Grid counts run from 1 to 11, so the element loops address only indices 1 to 11 of the 12-cell
// rows and columns.
bool GridFits(int count) {
    return count >= 1 && count <= MaxGridIndex;
}

} // namespace

void AssignOldSatz(TRahmen& rahmen, const TLegacyRecord& oldRahmen) {
    AssignOldFrame(rahmen, oldRahmen, TUse::Calculated);
}

void AssignOldSatz(TGlas& glas, const TLegacyRecord& oldGlase) {
    AssignOldInfill(glas, oldGlase, TUse::Calculated);
}

// AnzahlHorizontal and AnzahlVertikal must be read before the element loops, which take their
// bounds from them. ImportLegacyData has checked the same two integers with GridFits before
// calling this.
void AssignOldSatz(TFassadenSatz& satz, const TLegacyRecord& oldSatz) {
    satz.Fassade = oldSatz.Boolean(170140);
    satz.RahmenManuell = oldSatz.Boolean(170161);
    satz.AnzahlRahmen = oldSatz.Integer(0);
    satz.Gesamtbreite = oldSatz.Real(4);
    satz.Gesamthoehe = oldSatz.Real(12);
    satz.AnzahlHorizontal = oldSatz.Integer(20);
    satz.AnzahlVertikal = oldSatz.Integer(24);
    AssignOldObjektdaten(satz.Objektdaten, oldSatz.Part(28, 279));
    // Elements are appended row by row, with spalte changing fastest. Row 0 and column 0 of the
    // stored grid are never read.
    for (int zeile = 1; zeile <= satz.AnzahlVertikal; ++zeile) {
        for (int spalte = 1; spalte <= satz.AnzahlHorizontal; ++spalte) {
            AssignOldElement(satz.Elemente.Add(), ElementRecord(oldSatz, zeile, spalte));
        }
    }
    satz.StandardMaterial = oldSatz.Integer(169131);
    satz.VerschraubungDeltaU = oldSatz.Real(170162);
    satz.DruckRahmen = oldSatz.ShortString(169135, 200);
    satz.DruckGlas = oldSatz.ShortString(169336, 200);
    satz.DruckAbstand = oldSatz.ShortString(169537, 200);
    satz.DruckPaneel = oldSatz.ShortString(169738, 200);
    satz.DruckBild = oldSatz.ShortString(169939, 200);
    satz.ErgebnisFlaecheGesamt = oldSatz.Real(169075);
    satz.ErgebnisFlaecheRahmen = oldSatz.Real(169083);
    satz.ErgebnisFlaecheGlase = oldSatz.Real(169091);
    satz.ErgebnisUwertGesamt = oldSatz.Real(169099);
    satz.ErgebnisUGlas = oldSatz.Real(169107);
    satz.ErgebnisURahmen = oldSatz.Real(169115);
    satz.ErgebnisProzentRahmen = oldSatz.Real(169123);
    satz.ErgebnisGlasrandlaenge = oldSatz.Real(170141);
    satz.ErgebnisSprossenlaenge = oldSatz.Real(170149);
    satz.Fenstertyp = oldSatz.Integer(170157);
    // Fields assigned before this point stay set even if reading the window values throws.
    try {
        AssignOldWindowValues(satz, oldSatz);
    } catch (const ELegacyFormatError&) {
        // The window values are optional.
    }
}

QString LegacyVersionMessage() {
    return QStringLiteral("Sie versuchen eine Datei zu laden deren\r\nFormat nicht mehr "
                          "unterstützt wird.\r\n\r\nSie können nur Dateien laden die mit einer "
                          "\r\nProgrammversion zwischen 3.1 und 4.6\r\nerstellt wurden.");
}

// The 8-byte version double at offset 0 is read first, so shorter data cannot name a version and
// is refused outright.
TFileResult ImportLegacyData(const QByteArray& data, TFassadenSatz& satz) {
    if (data.size() < VersionSize) {
        return TFileResult::Failure(QStringLiteral("not a project file of version 3.10 to 4.60"));
    }
    try {
        // Real throws for a non-finite version, and the catch below turns that into the failure.
        const double version = TLegacyRecord(data, 0, VersionSize).Real(0);
        // The version check comes before the length check, so even a short file of an old version
        // shows the message to the user.
        if (version < OldestVersion) {
            ShowUserMessage(LegacyVersionMessage());
            return TFileResult::Failure(QStringLiteral("file format of version %1 is no longer "
                                                       "supported")
                                            .arg(version));
        }
        // FileSize is 8 + 170170 = 170178 bytes. Longer data is accepted, and bytes past that are
        // never read.
        if (data.size() < FileSize) {
            return TFileResult::Failure(
                QStringLiteral("the file is shorter than a project of version 3.10 to 4.60 "
                               "(%1 of %2 bytes)")
                    .arg(data.size())
                    .arg(FileSize));
        }
        const TLegacyRecord record(data, VersionSize, SatzSize);
        // The column count sits at 20 and the row count at 24. An 11 × 11 grid passes, while 0 or
        // 12 is refused before any element is read.
        const int spalten = record.Integer(20);
        const int zeilen = record.Integer(24);
        if (!GridFits(spalten) || !GridFits(zeilen)) {
            return TFileResult::Failure(
                QStringLiteral("the grid of %1 columns and %2 rows is outside 1 to 11")
                    .arg(spalten)
                    .arg(zeilen));
        }
        // Import into a copy, so that a damaged file leaves nothing half-imported.
        TFassadenSatz imported;
        // imported receives satz through Assign before the old fields are written over it. satz
        // itself is replaced only after AssignOldSatz returned without throwing.
        imported.Assign(satz);
        AssignOldSatz(imported, record);
        satz = std::move(imported);
    } catch (const ELegacyFormatError& error) {
        // what() carries the text given to ELegacyFormatError, such as "a number in the file is
        // damaged".
        return TFileResult::Failure(QString::fromUtf8(error.what()));
    }
    return TFileResult::Success();
}

TFileResult ImportLegacyFile(const QString& fileName, TFassadenSatz& satz) {
    QByteArray data;
    // A read failure is returned as it is, and satz is left untouched.
    const TFileResult read = ReadWholeFile(fileName, data);
    if (!read.Ok()) {
        return read;
    }
    return ImportLegacyData(data, satz);
}

} // namespace vitrano
