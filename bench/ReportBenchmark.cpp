// The printed report of a 10 x 10 facade: template, variables, layout and PDF.

#include "BenchRecords.h"
#include "reports/Report.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

void BM_ReportPdfFacade10x10(benchmark::State& state) {
    vitrano::TFassadenSatz satz = vitrano::bench::TenByTenFacade();
    satz.Rechne();
    const QString data = QStringLiteral(VITRANO_BENCH_DATA_DIR);
    for (auto _ : state) {
        vitrano::TReport report(satz, vitrano::TReportContext{});
        if (!report.Prepare(data, vitrano::TReportPictures{}).Ok()) {
            state.SkipWithError("the facade template could not be read");
            return;
        }
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(300);
        benchmark::DoNotOptimize(report.Engine().Render(writer));
    }
}
BENCHMARK(BM_ReportPdfFacade10x10)->Unit(benchmark::kMillisecond);

} // namespace
