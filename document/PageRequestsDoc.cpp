// The form pages' requests at the document: for each of WM_USER + 100 ...
// + 118 the frame's step (question, form counts, skip, page refresh) and
// the document's action, so the main window only forwards.

#include "calc/LaterStages.h"
#include "document/DocumentCommands.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"

namespace {
// The object a +103 names, when the current person still holds it. The
// address is only compared, never followed: an earlier request may have
// removed the object.
CTaxData_Form* LookUpChangedObject(CIndividualTaxData2004& person, std::intptr_t address) {
    if (address == 0) return nullptr;
    auto same = [address](const CTaxData_Form* object) {
        return object && reinterpret_cast<std::intptr_t>(object) == address;
    };
    for (const auto& e : person.Forms())
        if (same(e->form)) return e->form;
    for (const auto& e : person.Slips())
        if (same(e->slip)) return e->slip;
    for (const auto& e : person.Notes())
        if (same(e->note)) return e->note;
    for (int type = 1; type < Global_TaxWizard_Num; ++type)
        if (CTaxData_Form* data = person.GetWizardData(type, false); same(data)) return data;
    return nullptr;
}
}  // namespace

void CTabWndDoc::HandlePageRequest(const PageRequest& request) {
    // A request that outlived its return (a page posting as the return
    // closed) must not make forms in an empty one.
    if (!HasMainForm()) return;
    IMainFrame* frame = m_app.GetMainFrame();
    const int first = static_cast<int>(static_cast<std::intptr_t>(request.wParam));
    const int second = static_cast<int>(request.lParam);
    auto refreshPages = [frame] {
        if (frame) frame->RefreshAllPages();
    };
    switch (request.message) {
    case PAGEREQ_GOTO_CALCULATING_FORM:
        if (second == 0 && AfxMessageBoxF(IDS_FIELD_CALCULATED_BY, MB_YESNO | MB_ICONINFORMATION,
                                          GetFormTitle(first)) != IDYES)
            return;
        OpenFormByType(first);
        return;
    case PAGEREQ_RECALCULATE: {
        if (frame && frame->IsLayoutBeingDestroyed()) return;
        CTaxData_Form* changed = LookUpChangedObject(m_return.Current(), request.lParam);
        const int before = m_return.GetFormCount(0);
        const int result = m_return.Recalculate(first, changed);
        const int after = m_return.GetFormCount(0);
        RefreshViews(before != after || result >= 1, true);
        return;
    }
    case PAGEREQ_OPEN_WIZARD:
        if (frame && frame->IsWizardPageShown(first)) return;
        OpenWizardPage(first);
        return;
    case PAGEREQ_COMMIT_PAGE:
        if (frame) frame->UpdateCurrentFormData();
        return;
    case PAGEREQ_REMOVE_SLIP:
        OnRemoveTaxSlip();
        return;
    case PAGEREQ_T183:
        m_return.Current().CountT183Request();
        return;
    case PAGEREQ_SYNC_T778:
        SyncT778WithSpouse();
        return;
    case PAGEREQ_COPY_ADDRESS:
        CopyMailingAddressToSpouse();
        return;
    case PAGEREQ_APPLY_EFILER:
        ApplyEfilerInfo();
        refreshPages();
        return;
    case PAGEREQ_LEAVE_FORM:
        if (first == kFormT2203 || first == kFormT1 || IsSFDForm(first)) UpdateProvincialForms();
        return;
    case PAGEREQ_APPLY_REPRESENTATIVE:
        ApplyRepresentativeInfo();
        refreshPages();
        return;
    case PAGEREQ_T1013:
        GetT1013Form();
        refreshPages();
        return;
    case PAGEREQ_PROVINCIAL_FORM:
        ProvincialFormRequest(first, second);
        refreshPages();
        return;
    case PAGEREQ_PROVINCIAL_T1:
        ProvincialT1Request(first, second);
        refreshPages();
        return;
    default:
        return;  // +101, +102, +105, +108, +109: not handled
    }
}
