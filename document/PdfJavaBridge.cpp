#include "document/PdfJavaBridge.h"

#include <cstdio>
#include <memory>

#include "document/ReturnPrintout.h"
#include "document/TabWndDoc.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/StringTable.h"
#include "platform/pdf/PdfWriter.h"

namespace {

constexpr int kEngineVersion = 0x10002;
constexpr const char* kBuiltInGenerator = "(built in)";
// Results of reading the return file that still count as read.
constexpr int kReturnRead = 0, kReturnReadOlderLayout = 5166, kReturnReadProtected = 5167;
constexpr int kReturnUnreadable = 1;

CPdfJavaBridge::Locator& LocatorSlot() {
    static CPdfJavaBridge::Locator locator;
    return locator;
}

CString FileTitleOf(const CString& path) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    CString title = slash >= 0 ? path.Mid(slash + 1) : path;
    const int dot = title.ReverseFind('.');
    return dot > 0 ? title.Left(dot) : title;
}

}  // namespace

// The generator the engine runs: settings first, then the return file, then
// the output, as a separately installed generator takes them.
class PdfGenerator {
public:
    void SetPdfFolder(const CString& folder) { m_pdfFolder = folder; }
    void SetXmlFolder(const CString& folder) { m_xmlFolder = folder; }
    void SetOutputFolder(const CString& folder) { m_outFolder = folder; }
    void SetPrintFlags(int flags) { m_options.printFlags = flags; }
    void SettingsDone() {}
    void NoLogo() { m_options.logo = false; }
    void NoHeader() { m_options.header = false; }
    void NoTailer() { m_options.tailer = false; }
    void SetFormat(int format) { m_options.format = format; }
    int LoadReturn(const CString& path, const CString& unlockedPassword) {
        m_path = path;
        switch (LoadQuietly(path, m_return, unlockedPassword)) {
        case QuietLoad::Read: return kReturnRead;
        case QuietLoad::Protected:
            // Only the file the user unlocked to open it.
            return !unlockedPassword.IsEmpty() && m_return.Taxpayer().GetPassword() == unlockedPassword
                       ? kReturnReadProtected
                       : kReturnUnreadable;
        default: return kReturnUnreadable;  // a sealed file that password does not open among them
        }
    }
    int Write(int spouse, int pageId) {
        m_options.spouse = spouse != 0;
        m_options.pageId = pageId;
        m_return.Recalculate(-1, nullptr);
        PdfWriter pdf;
        if (!WriteReturnPrintout(m_return, m_options, pdf)) return 1;
        CString name = FileTitleOf(m_path);
        if (m_options.spouse) name += "_spouse";
        if (pageId != 0) name += "_form" + CString(std::to_string(pageId).c_str());
        const CString path = m_outFolder + "/" + name + ".pdf";
        // A failed write names the file it meant and why.
        m_result = path;
        if (!AtomicSaveFile(path.c_str(), pdf.Build(), &m_error, 0600)) return 2;
        return 0;
    }
    const CString& ResultPath() const { return m_result; }
    const CString& WriteError() const { return m_error; }

private:
    CString m_pdfFolder, m_xmlFolder, m_outFolder, m_path, m_result, m_error;
    PrintoutOptions m_options;
    CTaxDataYear2004 m_return;
};

namespace {
// The generator's entry points as the engine looks them up.
struct GeneratorLibrary {
    int (*defaultArgs)(int& version);
    int (*createdEngines)();
    PdfGenerator* (*createEngine)();
};
int BuiltInDefaultArgs(int& version) { return version == kEngineVersion ? 0 : -1; }
int BuiltInCreatedEngines() { return 0; }
PdfGenerator* BuiltInCreateEngine() { return new PdfGenerator; }
const GeneratorLibrary kBuiltInLibrary = {&BuiltInDefaultArgs, &BuiltInCreatedEngines, &BuiltInCreateEngine};
}  // namespace

void CPdfJavaBridge::SetLocator(Locator locator) { LocatorSlot() = std::move(locator); }

CPdfJavaBridge::CPdfJavaBridge() = default;

CPdfJavaBridge::~CPdfJavaBridge() { Close(); }

int CPdfJavaBridge::FindJvm(CString& path) {
    if (LocatorSlot()) return LocatorSlot()(path);
    path = kBuiltInGenerator;
    return PDF_OK;
}

int CPdfJavaBridge::Start() {
    if (m_ready) return PDF_OK;
    CString path;
    const int found = FindJvm(path);
    if (found != PDF_OK) return found;
    m_library = &kBuiltInLibrary;
    const int status = CreateVm();
    if (status == PDF_OK) m_ready = true;
    return status;
}

int CPdfJavaBridge::CreateVm() {
    const auto* library = static_cast<const GeneratorLibrary*>(m_library);
    if (!library) return PDF_RUNTIME_NOT_LOADED;
    if (!library->defaultArgs) return PDF_NO_DEFAULT_ARGS_ENTRY;
    if (!library->createdEngines) return PDF_NO_CREATED_VMS_ENTRY;
    if (!library->createEngine) return PDF_NO_CREATE_VM_ENTRY;
    m_initArgs.version = kEngineVersion;
    if (library->defaultArgs(m_initArgs.version) != 0) return PDF_DEFAULT_ARGS_FAILED;
    m_classPathOption = "-Djava.class.path=" + m_settings.classPath;
    m_initArgs.nOptions = 1;
    m_initArgs.options = &m_classPathOption;
    m_initArgs.ignoreUnrecognized = true;
    delete m_vm;
    m_vm = library->createEngine();
    if (!m_vm) return PDF_CREATE_VM_FAILED;
    return PDF_OK;
}

int CPdfJavaBridge::Run(const CString& returnPath, int spouse, int format, int pageId, int printFlags,
                        const CString& outFolder, CString& resultPath) {
    if (!m_vm) return PDF_NO_GENERATOR_CLASS;
    // A fresh generator object for each printout, as the engine makes one per run.
    std::unique_ptr<PdfGenerator> generator(static_cast<const GeneratorLibrary*>(m_library)->createEngine());
    if (!generator) return PDF_GENERATOR_NOT_CREATED;
    generator->SetPdfFolder(m_settings.pdfPath);
    generator->SetXmlFolder(m_settings.xmlPath);
    generator->SetOutputFolder(outFolder);
    generator->SetPrintFlags(printFlags);
    generator->SettingsDone();
    if (!m_settings.printLogo) generator->NoLogo();
    if (!m_settings.printHeader) generator->NoHeader();
    if (!m_settings.printTailer) generator->NoTailer();
    if (format != 0) generator->SetFormat(format);
    const int read = generator->LoadReturn(returnPath, m_unlockedPassword);
    if (read != kReturnRead && read != kReturnReadOlderLayout && read != kReturnReadProtected)
        return PDF_RETURN_REFUSED;
    m_writeError.Empty();
    if (generator->Write(spouse, pageId) != 0) {
        resultPath = generator->ResultPath();
        m_writeError = generator->WriteError();
        return PDF_OUTPUT_FAILED;
    }
    resultPath = generator->ResultPath();
    return PDF_OK;
}

void CPdfJavaBridge::Close() {
    delete m_vm;
    m_vm = nullptr;
    m_library = nullptr;
    m_attached = false;
    m_env = nullptr;
    m_initArgs = InitArgs();
    m_classPathOption.Empty();
    m_ready = false;
}

CString PdfEngineStatusText(int status) {
    if (status >= 0) return LoadString(61469);
    const UINT id = status >= -2 ? 61470 : status >= -99 ? 61471 : 61472;
    return FormatMessageId(id, status);
}
