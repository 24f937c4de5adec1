#include "document/DocumentDialogs.h"

namespace {
class NoDialogs : public IDocumentDialogs {
public:
    bool AskReadPassword(ReadPasswordAnswer&) override { return false; }
    void ShowReleaseNotice() override {}
    bool RunNewReturnWizard(NewReturnWizardAnswers&) override { return false; }
    bool RunPreferences(PreferenceAnswers&) override { return false; }
    void ShowFilingStatus(const FilingStatusLookup&) override {}
    void ShowAbout(const AboutInfo&) override {}
    bool RunAddTaxForm(const AddTaxFormRequest&, AddTaxFormAnswer&) override { return false; }
    int RunShareTaxForm(const ShareTaxFormRequest&, ShareTaxFormAnswer&) override { return kShareCancelled; }
    void ShowValidationErrors(const ValidationErrorSheetInfo&) override {}
};

IDocumentDialogs*& Installed() {
    static IDocumentDialogs* dialogs = nullptr;
    return dialogs;
}
}  // namespace

IDocumentDialogs* SetDocumentDialogs(IDocumentDialogs* dialogs) {
    IDocumentDialogs* previous = Installed();
    Installed() = dialogs;
    return previous;
}

IDocumentDialogs& GetDocumentDialogs() {
    static NoDialogs none;
    return Installed() ? *Installed() : none;
}
