/*
 * Writes the project description as a fresh Objektdaten.ini. Each field becomes one key line under
 * a single header, and the text is joined with CRLF and encoded as UTF-16 LE with a byte-order
 * mark before WriteWholeFile writes it whole.
 */
#include "core/ObjektdatenIni.h"

#include "core/IniSyntax.h"
#include "core/Objektdaten.h"
#include "core/TextDecoding.h"
#include "core/WholeFile.h"

#include <QStringList>

namespace vitrano {

TFileResult ObjektdatenInIniSpeichern(const TObjektdaten& objektdaten, const QString& folder) {
    // An ini line ends at a line break; a text pasted with one keeps its words on one line.
    const auto zeile = [](const char* key, QString wert) {
        // The pair "\r\n" is replaced first so it becomes one blank, not two: "a\r\nb" gives "a
        // b".
        wert.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        wert.replace(u'\r', u' ');
        wert.replace(u'\n', u' ');
        return QString::fromLatin1(key) + u'=' + IniStoredValue(wert);
    };
    const QStringList zeilen{
        QStringLiteral("[Objektdaten]"),
        zeile("fa", objektdaten.Firma),
        zeile("nutzer", objektdaten.Nutzer),
        zeile("bv", objektdaten.Objekt),
        zeile("fassadenabschnitt", objektdaten.Fassadenabschnitt),
        zeile("stockwerk", objektdaten.Stockwerk),
        zeile("positionsnr", objektdaten.Positionsnr),
        zeile("weiteres1", objektdaten.Weiteres1),
        zeile("weiteres2", objektdaten.Weiteres2),
        zeile("weiteres3", objektdaten.Weiteres3),
    };
    // The last line ends with CRLF as well.
    const QString text = zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return WriteWholeFile(folder + QStringLiteral("Objektdaten.ini"),
                          EncodeText(text, TTextEncoding::Utf16LeWithBom));
}

} // namespace vitrano
