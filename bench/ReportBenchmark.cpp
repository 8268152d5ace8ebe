// The printed report of a facade: template, variables, layout and PDF. The larger ones show
// whether the cost per field stays flat as the field table grows.

#include "BenchRecords.h"
#include "reports/Report.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

// Takes the facade by value and calculates this copy once before timing, so the loop times only
// the report. Each pass builds a fresh report from the template in the benchmark data folder and
// renders it as a 300 dpi PDF into a memory buffer, so no file is written.
void ReportPdf(benchmark::State& state, vitrano::TFassadenSatz satz) {
    satz.Rechne();
    const QString data = QStringLiteral(VITRANO_BENCH_DATA_DIR);
    for (auto _ : state) {
        vitrano::TReport report(satz, vitrano::TReportContext{});
        if (!report.Prepare(data, vitrano::TReportPictures{}).Ok()) {
            // Leaves the function after skipping, so no counter is set for a failed run.
            state.SkipWithError("the facade template could not be read");
            return;
        }
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(300);
        benchmark::DoNotOptimize(report.Engine().Render(writer));
    }
    // The rate is inverted, so per_field reads as time per field per report; e.g. 100 fields over
    // 50 iterations divides the total time by 5000.
    const double felder = static_cast<double>(satz.Elemente.Count());
    state.counters["per_field"] =
        benchmark::Counter(felder * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReportPdfFacade10x10(benchmark::State& state) {
    ReportPdf(state, vitrano::bench::TenByTenFacade());
}
BENCHMARK(BM_ReportPdfFacade10x10)->Unit(benchmark::kMillisecond);

void BM_ReportPdfFacade30x30(benchmark::State& state) {
    ReportPdf(state, vitrano::bench::SquareFacade(30));
}
BENCHMARK(BM_ReportPdfFacade30x30)->Unit(benchmark::kMillisecond);

void BM_ReportPdfFacade50x50(benchmark::State& state) {
    ReportPdf(state, vitrano::bench::SquareFacade(50));
}
BENCHMARK(BM_ReportPdfFacade50x50)->Unit(benchmark::kMillisecond);

} // namespace
