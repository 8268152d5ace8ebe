// Timing of one editor command: the undo copy, the calculation, the pictures drawn again and the
// canvas painted into an offscreen image.

#include "BenchRecords.h"
#include "core/FassadenSatz.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void BM_EditorCommandRoundTripFacade10x10(benchmark::State& state) {
    vitrano::TFassadenSatz satz = vitrano::bench::TenByTenFacade();
    vitrano::TFassGlas glas;
    vitrano::TFRfensterrahmen rahmen;
    vitrano::TFRfensterPsi psi;
    vitrano::TfrmEditor editor(glas, rahmen, psi);
    editor.resize(1000, 700);
    editor.SetDatensatz(&satz);
    editor.Canvas()->SetZoomProzent(50);
    for (auto _ : state) {
        // "Sprossen entfernen": undo copy, Rechne, results, pictures drawn again.
        editor.RunCommand(vitrano::TEditorCommand::SprossenEntfernen);
        const QImage bild = editor.Canvas()->Rendern();
        benchmark::DoNotOptimize(bild.constBits());
        state.PauseTiming();
        editor.ClearUndo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorCommandRoundTripFacade10x10)->Unit(benchmark::kMillisecond);

// A high-rise curtain wall, 60 m x 60 m in 30 x 30 fields, shown in a window of ordinary size:
// the command and what the screen shows of the grid painted again.
void BM_EditorCommandRoundTripFacade30x30At60m(benchmark::State& state) {
    vitrano::TFassadenSatz satz = vitrano::bench::SquareFacade(30, 2.0);
    vitrano::TFassGlas glas;
    vitrano::TFRfensterrahmen rahmen;
    vitrano::TFRfensterPsi psi;
    vitrano::TfrmEditor editor(glas, rahmen, psi);
    editor.resize(1000, 700);
    editor.SetDatensatz(&satz);
    QWidget* sicht = editor.Canvas()->viewport();
    for (auto _ : state) {
        editor.RunCommand(vitrano::TEditorCommand::SprossenEntfernen);
        QImage bild(sicht->size(), QImage::Format_RGB32);
        sicht->render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
        state.PauseTiming();
        editor.ClearUndo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorCommandRoundTripFacade30x30At60m)->Unit(benchmark::kMillisecond);

} // namespace
