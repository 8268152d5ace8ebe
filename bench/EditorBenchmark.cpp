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

// The editor with the dialogs it opens, showing the record in a window of ordinary size.
struct TEditorOnRecord {
    explicit TEditorOnRecord(vitrano::TFassadenSatz& satz) {
        Editor.resize(1000, 700);
        Editor.SetDatensatz(&satz);
    }

    vitrano::TFassGlas Glas;
    vitrano::TFRfensterrahmen Rahmen;
    vitrano::TFRfensterPsi Psi;
    vitrano::TfrmEditor Editor{Glas, Rahmen, Psi};
};

void BM_EditorCommandRoundTripFacade10x10(benchmark::State& state) {
    vitrano::TFassadenSatz satz = vitrano::bench::TenByTenFacade();
    TEditorOnRecord fenster(satz);
    vitrano::TfrmEditor& editor = fenster.Editor;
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
    TEditorOnRecord fenster(satz);
    vitrano::TfrmEditor& editor = fenster.Editor;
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
