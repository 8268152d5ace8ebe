// Timing of project files: saving and loading a 10 x 10 facade, and a 30 x 30
// one (nine times the fields) to show that the cost grows linearly.

#include "BenchRecords.h"
#include "core/FassadenSatz.h"
#include "files/ProjectFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const vitrano::TXmlFileOptions Options{true, vitrano::TNumberFormat::Comma()};

// Size is the number of fields per row and column.
void SaveProjectFacade(benchmark::State& state, int size) {
    const vitrano::TFassadenSatz satz = vitrano::bench::SquareFacade(size);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fassade.xucw"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vitrano::SaveProjectFile(path, satz, Options).Ok());
    }
}

void LoadProjectFacade(benchmark::State& state, int size) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fassade.xucw"));
    vitrano::SaveProjectFile(path, vitrano::bench::SquareFacade(size), Options);
    for (auto _ : state) {
        vitrano::TFassadenSatz satz;
        benchmark::DoNotOptimize(vitrano::LoadProjectFile(path, satz, Options).Ok());
    }
}

void BM_SaveProjectFacade10x10(benchmark::State& state) {
    SaveProjectFacade(state, 10);
}
BENCHMARK(BM_SaveProjectFacade10x10)->Unit(benchmark::kMillisecond);

void BM_LoadProjectFacade10x10(benchmark::State& state) {
    LoadProjectFacade(state, 10);
}
BENCHMARK(BM_LoadProjectFacade10x10)->Unit(benchmark::kMillisecond);

void BM_SaveProjectFacade30x30(benchmark::State& state) {
    SaveProjectFacade(state, 30);
}
BENCHMARK(BM_SaveProjectFacade30x30)->Unit(benchmark::kMillisecond);

void BM_LoadProjectFacade30x30(benchmark::State& state) {
    LoadProjectFacade(state, 30);
}
BENCHMARK(BM_LoadProjectFacade30x30)->Unit(benchmark::kMillisecond);

} // namespace
