// Painting the main window's status bar and filling a 1,000-row list.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "controls/ListCtrlEx.h"
#include "controls/QtDraw.h"
#include "controls/XStatusBar.h"

static void BM_PaintStatusBar(benchmark::State& state)
{
    XStatusBar bar;
    bar.resize(1000, 24);
    bar.CreateStatusBar(nullptr, {0, 60001, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}, SBPS_NOBORDERS);
    bar.SetPaneWidth(1, 260);
    bar.SetPaneText(0, "Ready");
    bar.SetPaneText(1, "Refund: 1,234.56   Spouse: -87.00");
    QImage image(bar.size(), QImage::Format_RGB32);
    for (auto _ : state)
        bar.render(&image);
}
BENCHMARK(BM_PaintStatusBar)->Unit(benchmark::kMillisecond);

static void BM_FillList1000(benchmark::State& state)
{
    for (auto _ : state) {
        CListCtrlEx list;
        list.resize(600, 400);
        CListBase& b = list.List();
        for (int c = 0; c < 4; ++c)
            b.InsertColumn(c, "Column", LVCFMT_LEFT, 120);
        for (int r = 0; r < 1000; ++r) {
            b.InsertItem(r, "Tremblay, Marie", r);
            for (int c = 1; c < 4; ++c)
                b.SetItemText(r, c, "046 454 286");
        }
        benchmark::DoNotOptimize(b.GetItemCount());
    }
}
BENCHMARK(BM_FillList1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
