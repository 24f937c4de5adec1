#include "platform/qtwin/WorkSheetDlg.h"

void CWorkSheetDlg::BindInput(int controlId, std::function<double()> get, std::function<void(double)> set) {
    m_inputs.push_back({controlId, std::move(get), std::move(set)});
}

void CWorkSheetDlg::BindResult(int controlId, std::function<double()> get) {
    m_results.push_back({controlId, std::move(get), nullptr});
}

void CWorkSheetDlg::GetDataFromDoc() {
    RunDataExchange(this, false, [this](CDataExchange* pDX) {
        for (const auto* table : {&m_inputs, &m_results})
            for (const Binding& b : *table) {
                double v = b.get ? b.get() : 0.0;
                DDX_Text(pDX, b.controlId, v);
            }
    });
}

bool CWorkSheetDlg::PutDataToDoc() {
    return RunDataExchange(this, true, [this](CDataExchange* pDX) {
        for (const Binding& b : m_inputs) {
            double v = b.get ? b.get() : 0.0;
            DDX_Text(pDX, b.controlId, v);
            if (pDX->Storing() && b.set) b.set(v);
        }
    });
}

BOOL CWorkSheetDlg::OnInitDialog() {
    AdjustFields();
    GetDataFromDoc();
    return TRUE;
}

void CWorkSheetDlg::OnOK() {
    if (!PutDataToDoc()) return;
    AdjustFields();
    EndDialog(IDOK);
}

BOOL CWorkSheetDlg::OnCommand(UINT id, UINT code) {
    if (code == EN_KILLFOCUS) {
        for (const Binding& b : m_inputs) {
            if (b.controlId != static_cast<int>(id)) continue;
            if (PutDataToDoc()) {
                AdjustFields();
                GetDataFromDoc();
            }
            return TRUE;
        }
        return FALSE;
    }
    return CDialog::OnCommand(id, code);
}
