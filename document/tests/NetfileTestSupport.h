#pragma once
// Scripted windows of the NETFILE tests: "Submit Netfile" pressed (or the
// window closed), the terms answered, and what the outcome and after-filing
// windows were given kept.

#include <gtest/gtest.h>

#include <vector>

#include "document/NetfileDialogs.h"
#include "document/ZedevResultDialogs.h"
#include "zedev/tests/NetfileReplies.h"

class KeptOutcomes : public IZedevResultDialogs {
public:
    std::vector<CZedevResultOKDlg> outcomes;
    void RunEFileResult(CEFileResultDlg&) override { ADD_FAILURE() << "the ZEDEV window opened"; }
    void RunZedevResultOK(CZedevResultOKDlg& dlg) override { outcomes.push_back(dlg); }
    void RunZedevResultDetail(CZedevResultDetailDlg&) override {}
};

// The terms are answered with `choice` (-1: Cancel).
class ScriptedNetfileWindows : public INetfileDialogs {
public:
    bool press = true;
    int choice = 0;
    int runs = 0;
    CString nameText, summary;
    std::vector<CNetfileTermAgreeDlg> terms;
    std::vector<CDlgAfterNetfile> after;
    void RunNetfileResult(CNetfileResultDlg& dlg) override {
        ++runs;
        nameText = dlg.GetNameText();
        summary = dlg.GetSummaryText();
        if (press) dlg.OnSubmitNetfile();
    }
    bool RunNetfileTermAgree(CNetfileTermAgreeDlg& dlg) override {
        terms.push_back(dlg);
        if (choice < 0) return false;
        dlg.SetChoice(choice);
        return dlg.OnOK();
    }
    void RunAfterNetfile(CDlgAfterNetfile& dlg) override { after.push_back(dlg); }
    bool RunEmailPromotion(CEmailPromotionDlg& dlg) override { return dlg.OnOK(); }
};
