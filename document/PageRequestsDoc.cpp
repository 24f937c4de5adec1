// The form pages' requests at the document: for each of WM_USER + 100 ...
// + 118 the frame's step (question, skip, page refresh) and the document's
// action, so the main window only forwards.

#include "calc/LaterStages.h"
#include "document/DocumentCommands.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"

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
        // +101, +102, +105, +108, +109: not handled; +103 neither: an edit
        // goes through the document's editor, not through a request.
        return;
    }
}
