// The return-file commands: last year's return, the province change, the
// save with a password, de-couple and re-couple.

#include "document/ReturnFileCommands.h"
#include "document/InstallPoint.h"

#include <vector>

#include "document/CommandRegistry.h"
#include "document/DocumentDialogs.h"
#include "document/RegDocMgr.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "model/SealedReturnFile.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormTypes.h"

namespace {
constinit InstallPoint<IReturnFileDialogs> g_returnFileDialogs;

constexpr const char* kReturnFileSuffix = "_2019.r19";

// The folder part of a chosen path (either separator).
CString FolderOf(const CString& path) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash > 0 ? path.Left(slash) : path;
}

CString SafeName(const CString& name) {
    CString safe = name;
    MakeSafeFileName(safe);
    return safe;
}
}  // namespace

IReturnFileDialogs* SetReturnFileDialogs(IReturnFileDialogs* dialogs) { return g_returnFileDialogs.Set(dialogs); }

IReturnFileDialogs& GetReturnFileDialogs() {
    static NoReturnFileDialogs none;
    return g_returnFileDialogs.GetOr(none);
}

LastYearImportOptions MakeLastYearImportOptions(const ImportLastYearOptionAnswer& a) {
    LastYearImportOptions o;
    o.keepNotes = a.keepNotes;
    o.keepSelfEmploymentValues = a.keepSelfEmployment;
    o.keepAllFormsAndSlips = a.keepAllForms;
    o.keepLastYearValues = a.valueChoice == 1;
    o.makeCoupledReturn = a.makeCoupled;
    o.married = a.maritalChoice == 0;
    return o;
}

CString DecoupledFileName(const CString& folder, const CString& firstName) {
    return folder + "/" + SafeName(firstName) + kReturnFileSuffix;
}

CString ReCoupledFileName(const CString& folder, const CString& firstName, const CString& secondFirstName) {
    return folder + "/" + SafeName(firstName) + "_" + SafeName(secondFirstName) + kReturnFileSuffix;
}

void CTabWndDoc::RegisterReturnFileCommands() {
    CommandRegistry& r = m_app.Commands();
    const auto level = CommandLevel::Document;
    auto withT1 = [this](CommandState& s) { s.enabled = m_return.HasForm(kFormT1); };
    r.Register(level, ID_IMPORT_LAST_YEAR_RETURN, [this] { OnImportLastYearReturn(); });
    r.Register(level, ID_RECOUPLE_RETURNS, [this] { OnReCoupleReturns(); });
    r.Register(level, ID_DECOUPLE_RETURN, [this] { OnDeCoupleReturn(); },
               [this](CommandState& s) { s.enabled = m_return.HasForm(kFormT1) && m_return.IsCoupled(); });
    r.Register(level, ID_SAVE_BY_PASSWORD, [this] { OnSaveByPassword(); },
               [this](CommandState& s) { s.enabled = HasMainForm(); });
    r.Register(level, ID_CHANGE_PROVINCE, [this] { OnChangeProvince(); }, withT1);
}

void CTabWndDoc::UnregisterReturnFileCommands() {
    CommandRegistry& r = m_app.Commands();
    for (UINT id : {ID_IMPORT_LAST_YEAR_RETURN, ID_RECOUPLE_RETURNS, ID_DECOUPLE_RETURN, ID_SAVE_BY_PASSWORD,
                    ID_CHANGE_PROVINCE})
        r.Unregister(CommandLevel::Document, id);
}

void CTabWndDoc::OnImportLastYearReturn() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = "Open";
    request.filter = kLastYearImportFilter;
    // Last year's folder when it exists (its default is only a guess from
    // ReturnDir), else where the return dialogs start.
    request.defaultPath = CRegDocMgr::IsFolder(m_app.m_settings.ImportDir) ? m_app.m_settings.ImportDir
                                                                          : m_app.DocManager().StartFolder();
    CString path;
    if (!GetPromptHandler().ChooseFile(request, path) || path.IsEmpty()) return;

    // Last year's file: a 2018 return, with no version check beyond the
    // file layers'. It is read and unlocked before the open return closes, so a damaged
    // file or a cancelled password prompt leaves the open return as it was.
    std::vector<BYTE> bytes;
    const ReadResult read = ReadWholeFile(path, bytes);
    if (read == ReadResult::Missing) {
        AfxMessageBoxF(IDS_RETURN_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION, path.c_str());
        return;
    }
    if (read == ReadResult::Unreadable) {
        AfxMessageBox(IDS_OPEN_RETURN_FAILED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ReadPasswordAnswer entered;
    bool sealed = false;
    if (!UnsealReturn(path, bytes, entered, sealed)) return;
    {
        CTaxDataYear2004 probe;
        if (!ReadReturnBytes(path, bytes, probe)) return;
        // Another year's return (this year's above all) would be carried
        // forward a year it does not belong to.
        if (const int year = probe.GetTaxYear(); year != kLastTaxYear) {
            AfxMessageBoxF(IDS_IMPORT_NOT_LAST_YEAR, MB_OK | MB_ICONEXCLAMATION, path.c_str(), year);
            return;
        }
        if (!sealed && !UnlockReturn(path, probe, entered)) return;
    }
    // The open return closes first (Cancel at "save changes?" keeps it).
    if (!m_app.CloseIfOpen()) return;
    ResetReturn();
    m_app.m_settings.ImportDir = FolderOf(path);
    if (!LoadCheckedReturn(bytes)) {
        DeleteContents();
        AfxMessageBox(IDS_OPEN_RETURN_FAILED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    KeepUnlockingPassword(m_return, entered);
    if (entered.remember) SetRememberedReturnPassword(entered.password);
    ImportLastYearOptionAnswer answer;
    if (!GetReturnFileDialogs().RunImportLastYearOptions(answer)) {
        DeleteContents();
        return;
    }
    m_return.ImportLastYearReturn(MakeLastYearImportOptions(answer));
    m_lastSaved = m_return;
    Recalculate(-1, nullptr);
    m_app.RestoreViewState();
    ClearPathName();
    m_app.DefaultReturnPath();
    m_stored = false;
    m_modifiedFlag = true;
}

void CTabWndDoc::OnChangeProvince() {
    if (!m_return.HasForm(kFormT1)) return;
    ChangeProvinceAnswer answer;
    const int current = m_return.GetProvince();
    if (!GetReturnFileDialogs().RunChangeProvince(current, m_return.IsCoupled(), answer)) return;
    if (answer.province == current) {
        AfxMessageBox(IDS_PROVINCE_NOT_CHANGED, MB_OK);
        return;
    }
    m_return.ChangeProvince(current, answer.province, answer.both);
    Recalculate(0, nullptr);
    m_modifiedFlag = true;
    RefreshViews(true, false);
    AfxMessageBox(IDS_PROVINCE_CHANGED, MB_OK);
}

void CTabWndDoc::OnSaveByPassword() {
    if (!HasMainForm()) return;
    ReadPasswordAnswer answer;
    answer.password = GetRememberedReturnPassword();
    if (!GetDocumentDialogs().AskReadPassword(answer)) return;
    const CString previous = m_return.Taxpayer().GetPassword();
    m_return.SetPassword(answer.password);
    if (answer.remember) SetRememberedReturnPassword(answer.password);
    // A save that does not happen leaves the return as it was.
    if (!DoSave(CString(), true)) m_return.SetPassword(previous);
}

bool CTabWndDoc::WriteOtherReturn(const CString& path, CTaxDataYear2004& ret, CPersonalSettings& state) {
    std::vector<BYTE> bytes;
    CString reason = "the return could not be stored";
    bool ok = false;
    try {
        CArchive ar(bytes, CArchive::store);
        ok = SaveInternal(ar, ret, state);
    } catch (const std::exception& e) {
        reason = CString::FromUtf8(e.what());
    }
    ok = ok && SealReturnFileIfProtected(ret, bytes, &reason);
    return WriteStoredReturn(path, ok, bytes, reason);
}

void CTabWndDoc::OnDeCoupleReturn() {
    if (!m_return.HasForm(kFormT1) || !m_return.IsCoupled()) return;
    CTaxDataYear2004 persons[2];
    CString paths[2];
    MakeDirectoryPath(m_app.m_settings.ReturnDir.c_str());
    for (int i = 0; i < 2; ++i) {
        persons[i].Decouple(m_return, i == 1);
        CString first;
        persons[i].Taxpayer().GetFirstName(first);
        paths[i] = DecoupledFileName(m_app.m_settings.ReturnDir, first);
    }
    // Two persons of one first name would write one file over the other.
    if (paths[0] == paths[1]) {
        CString first;
        persons[1].Taxpayer().GetFirstName(first);
        paths[1] = DecoupledFileName(m_app.m_settings.ReturnDir, first + "_spouse");
    }
    for (int i = 0; i < 2; ++i) {
        CPersonalSettings state;
        if (!WriteOtherReturn(paths[i], persons[i], state)) return;
    }
    AfxMessageBox("Coupled tax return file is now de-coupled to two separate files:\n\n" + paths[0] + "\n" + paths[1] +
                  "\n");
}

namespace {
// Reads one of the files to re-couple (a protected one is unlocked after).
// The message of the failure, empty when read or still sealed (`sealed`
// then holds the file's bytes).
CString LoadForReCouple(const CString& path, CTaxDataYear2004& ret, const char* ordinal, std::vector<BYTE>& sealed) {
    const CString cannotRead = CString("cannot read ") + ordinal + " tax return file";
    std::vector<BYTE> bytes;
    switch (ReadWholeFile(path, bytes)) {
    case ReadResult::Missing: return CString("cannot open ") + ordinal + " return file";
    case ReadResult::Unreadable: return cannotRead;
    case ReadResult::Read: break;
    }
    switch (LoadReturnBytesQuietly(bytes, ret, GetRememberedReturnPassword())) {
    case QuietLoad::Missing:
    case QuietLoad::Unreadable: return cannotRead;
    case QuietLoad::Locked: sealed.swap(bytes); break;
    case QuietLoad::Protected:
    case QuietLoad::Read: break;
    }
    return CString();
}
}  // namespace

void CTabWndDoc::OnReCoupleReturns() {
    ReCoupleAnswer answer;
    if (!GetReturnFileDialogs().RunReCouple(m_app.m_settings.ReturnDir, answer)) return;
    const CString folder = answer.outputFolder.IsEmpty() ? m_app.m_settings.ReturnDir : answer.outputFolder;
    CTaxDataYear2004 first, second;
    const struct {
        const CString& path;
        CTaxDataYear2004& ret;
        const char* ordinal;
    } files[] = {{answer.firstPath, first, "1st"}, {answer.secondPath, second, "2nd"}};
    for (const auto& f : files) {
        std::vector<BYTE> sealed;
        const CString failure = LoadForReCouple(f.path, f.ret, f.ordinal, sealed);
        if (!failure.IsEmpty()) {
            AfxMessageBox(failure);
            return;
        }
        // A wrong password is told and asked again; Cancel stops here.
        ReadPasswordAnswer entered;
        if (!sealed.empty()) {
            bool wasSealed = false;
            if (!UnsealReturn(f.path, sealed, entered, wasSealed)) return;
            if (LoadReturnBytesQuietly(sealed, f.ret) == QuietLoad::Unreadable) {
                AfxMessageBox(CString("cannot read ") + f.ordinal + " tax return file");
                return;
            }
            KeepUnlockingPassword(f.ret, entered);
        } else if (!UnlockReturn(f.path, f.ret, entered)) {
            return;
        }
        if (entered.remember) SetRememberedReturnPassword(entered.password);
    }
    CString firstName, secondName;
    first.Taxpayer().GetFirstName(firstName);
    second.Taxpayer().GetFirstName(secondName);
    const CString path = ReCoupledFileName(folder, firstName, secondName);
    CTaxDataYear2004 coupled;
    coupled.ReCouple(first, second);
    MakeDirectoryPath(folder.c_str());
    if (!WriteOtherReturn(path, coupled, m_viewState)) return;
    AfxMessageBox("Coupled tax return is ready at:\n\n" + path);
}
