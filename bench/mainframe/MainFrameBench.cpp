// One edit on a refreshed page of the coupled benchmark return, as the
// main window runs it: the typed box finished, the value through the
// document's editor, the recalculation, the announcement with the page's
// reload, the tree's refresh and the totals, then the idle pass.

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "bench/BenchReturn.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/qtwin/TaxFormView.h"
#include "ui/Composition.h"
#include "ui/FolderView.h"
#include "ui/GenericFormView.h"
#include "ui/MainFrame.h"

static void BM_EditRoundOnCoupledReturn(benchmark::State& state) {
    CTabWndApp app;
    ReturnServices services(app);
    CTabWndDoc doc(app);
    if (!bench::MakeCoupledFixture(doc.GetReturn())) {
        state.SkipWithError("the Ontario module did not load");
        return;
    }
    CTaxDataYear2004& ret = doc.GetReturn();
    ret.Recalculate(-1, nullptr);
    CMainFrame frame(app);
    frame.resize(1100, 800);
    frame.show();
    frame.CreateLayout(true);
    frame.FillPersonCombo();
    STRUCT_SLIP_ITEM* t4 = ret.Current().Slips().front().get();
    frame.GetFolderView()->SelectSlipItem(t4->slipType, t4->id);
    auto* view = dynamic_cast<CGenericFormView*>(frame.PageArea().CurrentViews().at(0));
    auto* box14 = view ? qobject_cast<QLineEdit*>(view->EditorOf("EmploymentIncome")) : nullptr;
    if (!box14) {
        state.SkipWithError("no T4 page");
        return;
    }
    // Counts the recalculations, to show each round ran the whole road.
    int recalculations = 0;
    ReturnRecalculator previous = SetReturnRecalculator({});
    SetReturnRecalculator([&](CTaxDataYear2004& r, int hint, CTaxData_Form* changed) {
        ++recalculations;
        return previous(r, hint, changed);
    });
    int round = 0;
    for (auto _ : state) {
        const QString typed = ++round % 2 ? QStringLiteral("72100.00") : QStringLiteral("72000.00");
        box14->setText(typed);
        emit box14->textEdited(typed);
        emit box14->editingFinished();
        QCoreApplication::sendPostedEvents();
        frame.RunIdleUpdate();
    }
    SetReturnRecalculator(previous);
    state.counters["recalculations_per_round"] = round ? double(recalculations) / round : 0;
    frame.DestroyLayout();
}
BENCHMARK(BM_EditRoundOnCoupledReturn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
