// The document's command updates on the benchmarks' coupled return,
// against a 16 ms frame: one idle pass of every update handler of the
// command registry (a form page shown, a form selected; frame and tree are
// do-nothing stand-ins). An edit's round is in EditRoundBench.cpp.
#include <benchmark/benchmark.h>

#include "bench/BenchReturn.h"
#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"

namespace {

class IdleFrame : public IMainFrame {
public:
    void UpdateCurrentFormData() override {}
    void RefreshAllPages() override { ++refreshes; }
    bool IsFormPageShown() override { return true; }
    bool IsSlipPageShown() override { return false; }
    bool IsNotePageShown() override { return false; }
    void CloseFormPage(int, int) override {}
    void CloseSlipPage(int, int) override {}
    void CloseNotePage(int) override {}
    void OpenStartPage() override {}
    void StoreViewState(CPersonalSettings&) override {}
    void CreateLayout(bool) override {}
    void DestroyLayout() override {}
    void FillPersonCombo() override {}
    void ClearPersonCombo() override {}
    void SelectPersonInCombo(bool) override {}
    bool IsWizardPageShown(int) override { return false; }
    int refreshes = 0;
};

class IdleTree : public IFolderView {
public:
    void RestorePage(const CCurrentStatusView&) override {}
    void RefreshSlipAndNoteTitles() override {}
    void RefreshFormItems() override {}
    void AddFormItem(const STRUCT_FORM_ITEM&, bool) override {}
    void RemoveFormItem(int, int) override {}
    bool GetSelectedForm(CTaxData_Form*& form) override {
        form = selected;
        return selected != nullptr;
    }
    bool RemoveSelectedFormItem() override { return false; }
    bool GetSelectedSlip(STRUCT_SLIP_ITEM*&) override { return false; }
    bool RemoveSelectedSlip(STRUCT_SLIP_ITEM*&) override { return false; }
    void AddNewSlipItem(const STRUCT_SLIP_ITEM&) override {}
    void AddNewNoteItem(const STRUCT_NOTE_ITEM&) override {}
    bool RemoveSelectedNote(STRUCT_NOTE_ITEM*&) override { return false; }
    void SelectWizardItem(int) override {}
    CTaxData_Form* selected = nullptr;
};

struct CoupledDocument {
    FixedCalcEnvironment env;
    CalcEnvironment* previousEnv = nullptr;
    CTabWndApp app;
    CTabWndDoc doc{app};
    IdleFrame frame;
    IdleTree tree;
    bool ok = false;

    CoupledDocument() {
        env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
        previousEnv = SetCalcEnvironment(&env);
        InstallRecalculation();
        app.SetMainFrame(&frame);
        doc.SetTreeView(&tree);
        ok = bench::MakeCoupledFixture(doc.GetReturn());
        if (!ok) return;
        doc.GetReturn().Recalculate(-1, nullptr);
        // A rental statement's page is shown and selected (sharable, named).
        tree.selected = doc.GetReturn().Current().GetForm(12, true);
    }
    ~CoupledDocument() {
        SetReturnRecalculator({});
        SetCalcEnvironment(previousEnv);
    }
};

void BM_IdlePassOfEveryCommandUpdate(benchmark::State& state) {
    CoupledDocument d;
    if (!d.ok) {
        state.SkipWithError("the Ontario module did not load");
        return;
    }
    const std::vector<UINT> ids = d.app.Commands().Ids();
    int enabled = 0;
    for (auto _ : state) {
        enabled = 0;
        for (UINT id : ids) enabled += d.app.Commands().Update(id).enabled ? 1 : 0;
        benchmark::DoNotOptimize(enabled);
    }
    state.counters["commands"] = static_cast<double>(ids.size());
    state.counters["enabled"] = enabled;
}
BENCHMARK(BM_IdlePassOfEveryCommandUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
