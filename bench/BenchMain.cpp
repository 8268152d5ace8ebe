// The benchmarks' main. With the widget layers built it runs a QApplication on the offscreen
// platform (unless another platform is asked for), for the benchmarks that paint widgets.

#include <benchmark/benchmark.h>

#ifdef VITRANO_BENCH_WIDGETS
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef VITRANO_BENCH_WIDGETS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
