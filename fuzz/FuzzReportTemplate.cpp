// Feeds arbitrary bytes as a report template, as the program reads it, and fills it in for a
// small facade: every line of the template expanded for the document and for each element,
// and the pictures and memos the program names set on it.

#include "core/FassadenSatz.h"
#include "core/TextDecoding.h"
#include "reports/ReportEngine.h"
#include "reports/ReportTemplate.h"
#include "reports/ReportVariables.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace {

const vitrano::TFassadenSatz& Fassade() {
    static const vitrano::TFassadenSatz satz = [] {
        vitrano::TFassadenSatz neu;
        neu.SetFassadenTyp(100, 2, 2, 2.4, 2.0);
        neu.Rechne();
        return neu;
    }();
    return satz;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    vitrano::TTemplateResult read = vitrano::ParseReportTemplate(
        vitrano::DecodeText(data, vitrano::TNoBomFallback::Utf8OrWindows1252));
    if (!read.Result.Ok()) {
        return 0;
    }
    const vitrano::TReportVariables variables(Fassade(), {});
    vitrano::TReportEngine engine;
    engine.SetTemplate(std::move(read.Template));
    engine.SetElementCount(Fassade().Elemente.Count());
    engine.SetDocumentVariables([&](const QString& name) { return variables.Document(name); });
    engine.SetElementVariables(
        [&](int element, const QString& name) { return variables.Element(element, name); });
    engine.SetTranslation([](const QString& german) { return german.toUpper(); });
    engine.SetPicture(QStringLiteral("pFassade"), QImage(4, 4, QImage::Format_RGB32));
    engine.HideMemo(QStringLiteral("MemoVerschraubung"));
    for (const vitrano::TReportItem& item : engine.Template().Items) {
        for (const QString& cell : item.Cells) {
            engine.Expand(cell);
            for (int element = 0; element < Fassade().Elemente.Count(); ++element) {
                engine.Expand(cell, element);
            }
        }
    }
    return 0;
}
