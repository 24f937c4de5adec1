// Opening form pages: the T1 (six tabs) and a Schedule 3 whose grid holds
// 200 shares-and-units rows, on the spouse's side of a coupled return.
// Each iteration opens the page and closes it again (the windows are
// deleted at the next event pass, inside the iteration).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string>

#include "model/TaxDataYear2004.h"
#include "platform/forms/CFieldForm.h"
#include "platform/qtwin/VisualFramework.h"
#include "ui/PageArea.h"

namespace {

struct Host {
    CTaxDataYear2004 ret;
    QWidget window;
    TVisualFramework framework;
    int counter = 10;
    std::unique_ptr<CPageArea> area;
    STRUCT_FORM_ITEM* t1 = nullptr;
    STRUCT_FORM_ITEM* sch3 = nullptr;

    Host() {
        new QVBoxLayout(&window);
        window.resize(1000, 800);
        TVisualObject* root = framework.Add(nullptr, TVisualObject::MakeSplitter(1, Qt::Horizontal, true));
        framework.Add(root, TVisualObject::MakeSplitter(3, Qt::Vertical));
        framework.Create(&window);
        for (CIndividualTaxData2004* person : {&ret.Taxpayer(), &ret.Spouse()}) person->SetProvinceValue(9);
        ret.SetSpouseCurrent(false);
        ret.InsertForm(1, ret.NewId(), 0, false);
        ret.SetSpouseCurrent(true);
        t1 = ret.InsertForm(1, ret.NewId(), 0, false);
        sch3 = ret.InsertForm(4, ret.NewId(), 0, false);
        auto& form = dynamic_cast<CFieldForm&>(*sch3->form);
        for (int r = 0; r < 199; ++r) {
            form.SetText(2, CString(("100 units of fund " + std::to_string(r + 1)).c_str()), r);
            form.SetInt(3, 2010 + r % 9, r);
            form.SetAmount(4, 1000.0 + r, r);
            form.SetAmount(5, 800.0 + r, r);
            form.SetAmount(7, 100.0, r);
        }
        area = std::make_unique<CPageArea>(framework, 3, counter, CPageArea::Services{[this] { return &ret; }, {}});
        window.show();
    }
};

QApplication& App() {
    static int argc = 1;
    static char name[] = "pw_pages_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

void OpenAndClose(benchmark::State& state, bool schedule3) {
    App();
    Host host;
    for (auto _ : state) {
        host.area->OpenFormPage(schedule3 ? *host.sch3 : *host.t1, schedule3 ? 1 : 0);
        host.area->CloseCurrentPage();
        QApplication::processEvents();
    }
}

void BM_OpenT1Page(benchmark::State& state) { OpenAndClose(state, false); }
void BM_OpenSchedule3With200Rows(benchmark::State& state) { OpenAndClose(state, true); }

BENCHMARK(BM_OpenT1Page)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSchedule3With200Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
