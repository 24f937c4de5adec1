/*
 * The document of the one open return: it reads, unlocks, checks and loads return files, and it
 * stores them back through an atomic write. Opening reads the whole file, unseals it or asks for
 * the return's password, and probes the bytes into a scratch return for year and version. Only
 * then does it close the open return and load into m_return. Saving recalculates once, stores the
 * return, two markers and the view state into bytes, seals them when protected and writes them
 * out; m_lastSaved is the copy IsModified compares against. The quiet loaders read files without
 * any dialog.
 */
#include "document/TabWndDoc.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string_view>

#include "document/DocumentDialogs.h"
#include "document/TabWndApp.h"
#include "model/SealedReturnFile.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"


namespace {
constexpr const char* kUntitled = "Untitled";

// access follows links, so a dangling link counts as absent; used wherever a save might replace a
// file.
bool FileExists(const CString& path) { return ::access(NativePath(path.c_str()).c_str(), F_OK) == 0; }

}  // namespace

// Any fopen failure (absent or not permitted) gives Missing; bytes is cleared only after the open
// succeeds, so on Missing it keeps its old contents.
ReadResult ReadWholeFile(const CString& path, std::vector<BYTE>& bytes) {
    FILE* f = std::fopen(NativePath(path.c_str()).c_str(), "rb");
    if (!f) return ReadResult::Missing;
    bytes.clear();
    BYTE block[65536];
    bool ok = true;
    for (;;) {
        size_t n = std::fread(block, 1, sizeof block, f);
        // fread gives 0 both at end of file and on error; ferror tells the two apart, so only a
        // clean end counts as Read.
        if (n == 0) {
            ok = !std::ferror(f);
            break;
        }
        // Checked before the insert, so bytes never grows past kMaxReturnFileBytes; a larger file
        // is Unreadable rather than cut short.
        if (bytes.size() + n > kMaxReturnFileBytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), block, block + n);
    }
    std::fclose(f);
    return ok ? ReadResult::Read : ReadResult::Unreadable;
}

// The application points at this document from construction on, and the document's commands are in
// the registry before any other use.
CTabWndDoc::CTabWndDoc(CTabWndApp& app) : m_app(app) {
    m_app.SetDocument(this);
    RegisterCommands();
}

CTabWndDoc::~CTabWndDoc() {
    UnregisterCommands();
    // Cleared only when the application still points here, so a document set since then is kept.
    if (m_app.GetDocument() == this) m_app.SetDocument(nullptr);
}

// The last part of the path, e.g. "/home/a/Smith.r19" gives "Smith.r19"; a path with no "/" is
// returned whole; no path gives "Untitled".
CString CTabWndDoc::GetTitle() const {
    if (m_pathName.IsEmpty()) return kUntitled;
    const int slash = m_pathName.ReverseFind('/');
    return slash >= 0 ? m_pathName.Mid(slash + 1) : m_pathName;
}

void CTabWndDoc::SetPathName(const CString& path, bool addToRecent) {
    m_pathName = path;
    if (addToRecent) m_app.DocManager().AddToRecentFileList(path);
}

// m_stored goes with the path, so a later DoFileSave will not treat a reused default path as this
// return's own file.
void CTabWndDoc::ClearPathName() {
    m_pathName.Empty();
    m_stored = false;
}

BOOL CTabWndDoc::OnNewDocument() {
    DeleteContents();
    m_modifiedFlag = false;
    return TRUE;
}

// Unlike ResetReturn, this also drops the path, m_stored and the modified flag.
void CTabWndDoc::DeleteContents() {
    // Requests of the pages of this return name its objects: they go with it.
    m_pageRequests.Clear();
    m_return.FreeAllData();
    m_lastSaved.FreeAllData();
    ClearPathName();
    m_modifiedFlag = false;
}

void CTabWndDoc::ResetReturn() {
    m_pageRequests.Clear();
    m_lastSaved.FreeAllData();
    m_return.FreeAllData();
}

void CTabWndDoc::NewReturnFromWizard(const NewReturnWizardAnswers& a) {
    ResetReturn();
    m_return.CreateFromWizard(a.holder, a.identity, a.couplingShown ? &a.coupling : nullptr, a.dependants,
                              a.forms);
    m_viewState = CPersonalSettings();
    m_stored = false;
    m_modifiedFlag = true;
}

// A return without form 1 is never modified. With no path or a set flag it always is; otherwise
// the return is compared with the last saved copy, so an edit undone by hand reads as unmodified.
BOOL CTabWndDoc::IsModified() {
    if (!m_return.HasForm(1)) return FALSE;
    if (m_pathName.IsEmpty() || m_modifiedFlag) return TRUE;
    return !(m_return == m_lastSaved);
}

// ---- the document layer

bool CTabWndDoc::SerializeStore(CArchive& ar, CTaxDataYear2004& ret, CPersonalSettings& state) {
    // The stored layout is the return, two LONG markers, then the view state; LoadLayers reads
    // them back in the same order.
    if (ret.Serialize(kReturnFileFlags, ar) != 0) return false;
    ar << LONG(m_marker1) << LONG(m_marker2);
    state.Serialize(ar);
    return true;
}

// When storing, m_loadSucceeded carries the store's result. When loading, the return is read
// straight into m_return, and the view state is adopted only once the password check passes.
bool CTabWndDoc::Serialize(CArchive& ar) {
    m_loadSucceeded = false;
    try {
        if (ar.IsStoring()) {
            m_loadSucceeded = SerializeStore(ar, m_return, m_viewState);
            return m_loadSucceeded;
        }
        CPersonalSettings state;
        if (!LoadLayers(ar, m_return, state)) return false;
        if (m_return.NeedsPassword()) {
            ReadPasswordAnswer answer;
            if (!GetDocumentDialogs().AskReadPassword(answer) || !m_return.CheckPassword(answer.password))
                return false;
            // The password is remembered only when the preparer ticked remember and the password
            // was right.
            if (answer.remember) SetRememberedReturnPassword(answer.password);
        }
        m_viewState = state;
        m_loadSucceeded = true;
    } catch (const std::exception&) {
        m_app.WriteLog("serialize exception happens!\n");
        m_loadSucceeded = false;
    }
    return m_loadSucceeded;
}

// Markers are read and thrown away; files older than kFirstVersionWithViewState get a default view
// state.
bool CTabWndDoc::LoadLayers(CArchive& ar, CTaxDataYear2004& ret, CPersonalSettings& state) {
    if (ret.Serialize(kReturnFileFlags, ar) != 0) return false;
    const DWORD version = ret.GetFileVersion();
    if (version >= kFirstVersionWithMarkers) {
        LONG marker = 0;
        ar >> marker >> marker;
    }
    state = CPersonalSettings();
    if (version >= kFirstVersionWithViewState) state.Serialize(ar);
    return true;
}

// A false from LoadLayers gives the general failure message; an exception is logged and names the
// file and the reader's text.
bool CTabWndDoc::ReadReturnBytes(const CString& path, const std::vector<BYTE>& bytes, CTaxDataYear2004& ret) {
    try {
        CArchive ar(bytes.data(), bytes.size());
        CPersonalSettings state;
        if (LoadLayers(ar, ret, state)) return true;
        AfxMessageBox(IDS_OPEN_RETURN_FAILED, MB_OK | MB_ICONEXCLAMATION);
    } catch (const std::exception& e) {
        // The reader's text says where the file is damaged (for an amount,
        // the form and the field).
        m_app.WriteLog("serialize exception happens!\n");
        AfxMessageBoxF(IDS_RETURN_FILE_DAMAGED, MB_OK | MB_ICONEXCLAMATION, path.c_str(),
                       CString::FromUtf8(e.what()).c_str());
    }
    return false;
}

// entered is reset first, so a return without a password leaves an empty password, which
// KeepUnlockingPassword then ignores.
bool CTabWndDoc::UnlockReturn(const CString& path, CTaxDataYear2004& ret, ReadPasswordAnswer& entered) {
    entered = ReadPasswordAnswer();
    if (!ret.NeedsPassword()) return true;
    // A wrong password is told and asked again; only Cancel gives up.
    for (;;) {
        ReadPasswordAnswer answer;
        if (!GetDocumentDialogs().AskReadPassword(answer)) return false;
        if (ret.CheckPassword(answer.password)) {
            entered = answer;
            return true;
        }
        AfxMessageBoxF(IDS_RETURN_PASSWORD_WRONG, MB_OK | MB_ICONEXCLAMATION, path.c_str());
    }
}

// On success bytes holds the plain content, so later steps read the inner file; sealed tells the
// caller that the password has already been given.
bool CTabWndDoc::UnsealReturn(const CString& path, std::vector<BYTE>& bytes, ReadPasswordAnswer& entered,
                              bool& sealed) {
    entered = ReadPasswordAnswer();
    sealed = IsSealedReturnFile(bytes);
    if (!sealed) return true;
    std::vector<BYTE> plain;
    const auto damaged = [&] {
        AfxMessageBoxF(IDS_RETURN_FILE_DAMAGED, MB_OK | MB_ICONEXCLAMATION, path.c_str(),
                       "its encrypted content was changed or cut short.");
        return false;
    };
    const CString remembered = GetRememberedReturnPassword();
    // The remembered password is tried without asking; if it is wrong, the prompt follows, but
    // damage stops at once.
    if (!remembered.IsEmpty()) {
        const UnsealResult result = UnsealReturnFile(bytes, remembered, plain);
        if (result == UnsealResult::Damaged) return damaged();
        if (result == UnsealResult::Opened) {
            entered.password = remembered;
            bytes.swap(plain);
            return true;
        }
    }
    // A wrong password is told and asked again; only Cancel gives up.
    for (;;) {
        ReadPasswordAnswer answer;
        if (!GetDocumentDialogs().AskReadPassword(answer)) return false;
        const UnsealResult result = UnsealReturnFile(bytes, answer.password, plain);
        if (result == UnsealResult::Damaged) return damaged();
        if (result == UnsealResult::Opened) {
            entered = answer;
            bytes.swap(plain);
            return true;
        }
        AfxMessageBoxF(IDS_SEALED_PASSWORD_WRONG, MB_OK | MB_ICONEXCLAMATION, path.c_str());
    }
}

void CTabWndDoc::KeepUnlockingPassword(CTaxDataYear2004& ret, const ReadPasswordAnswer& entered) {
    // An empty password means none was asked for, so the return keeps the password stored in its
    // file.
    if (!entered.password.IsEmpty()) ret.SetPassword(entered.password);
}

// The bytes have already passed ReadReturnBytes, but a load into m_return is still checked and
// caught.
bool CTabWndDoc::LoadCheckedReturn(const std::vector<BYTE>& bytes) {
    try {
        CArchive ar(bytes.data(), bytes.size());
        CPersonalSettings state;
        if (!LoadLayers(ar, m_return, state)) return false;
        m_viewState = state;
        return true;
    } catch (const std::exception&) {
        m_app.WriteLog("serialize exception happens!\n");
        return false;
    }
}

// Any exception is logged and becomes false, so a failed save never escapes to the caller.
bool CTabWndDoc::SaveInternal(CArchive& ar, CTaxDataYear2004& ret, CPersonalSettings& state) {
    try {
        // One recalculation: the open return's through the editor (its
        // totals announced), another return's on its own.
        if (&ret == &m_return)
            Recalculate(-1, nullptr);
        else
            ret.Recalculate(-1, nullptr);
        return SerializeStore(ar, ret, state);
    } catch (const std::exception&) {
        m_app.WriteLog("save_internal exception happens!\n");
        return false;
    }
}

// ---- open and save

BOOL CTabWndDoc::OnOpenDocument(const CString& path) {
    std::vector<BYTE> bytes;
    const ReadResult read = ReadWholeFile(path, bytes);
    if (read == ReadResult::Missing) {
        AfxMessageBoxF(IDS_RETURN_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION, path.c_str());
        // A missing file also leaves both recent lists, so it is not offered again.
        m_app.RemoveRecentReturn(path);
        m_app.DocManager().RemoveFromRecentFileList(path);
        return FALSE;
    }
    if (read == ReadResult::Unreadable) {
        AfxMessageBox(IDS_OPEN_RETURN_FAILED, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Saves that died in this folder left their temporary copies behind.
    {
        // Folder of the path: "a.r19" gives ".", "/a.r19" gives "/", "/home/x/a.r19" gives
        // "/home/x".
        const std::string& whole = path.str();
        const size_t slash = whole.rfind('/');
        RemoveStaleTemporaryFiles(slash == std::string::npos ? "." : slash == 0 ? "/" : whole.substr(0, slash).c_str());
    }
    // The file is read, checked and unlocked before the open return is
    // touched: a damaged file, a wrong year or version and a cancelled
    // password prompt leave the open return as it was.
    ReadPasswordAnswer entered;
    bool sealed = false;
    if (!UnsealReturn(path, bytes, entered, sealed)) return FALSE;
    {
        CTaxDataYear2004 probe;
        if (!ReadReturnBytes(path, bytes, probe)) return FALSE;
        const int year = probe.GetTaxYear();
        // The debug mode of the configuration lets returns of other years open.
        if (year != 2019 && !m_app.m_config.MODEDEBUG) {
            AfxMessageBoxF(IDS_RETURN_OF_OTHER_YEAR, MB_OK | MB_ICONEXCLAMATION, year);
            return FALSE;
        }
        const DWORD version = probe.GetFileVersion();
        if (version < kOldestOpenableVersion || version > PW_RETURN_FILE_VERSION) {
            AfxMessageBox(IDS_RETURN_VERSION_REFUSED, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        // A sealed file was unlocked by its seal's password, so the return's own prompt is
        // skipped.
        if (!sealed && !UnlockReturn(path, probe, entered)) return FALSE;
    }
    // Cancel at "save changes?" keeps the open return and stops the open.
    if (m_app.IsReturnOpen() && !m_app.CloseReturn()) return FALSE;
    // From here the open return is gone; a failed load empties the document again rather than
    // keeping a half-read return.
    ResetReturn();
    DeleteContents();
    if (!LoadCheckedReturn(bytes)) {
        AfxMessageBox(IDS_OPEN_RETURN_FAILED, MB_OK | MB_ICONEXCLAMATION);
        DeleteContents();
        return FALSE;
    }
    KeepUnlockingPassword(m_return, entered);
    if (entered.remember) SetRememberedReturnPassword(entered.password);
    // The recalculation comes before the snapshot, so the fresh return compares equal to
    // m_lastSaved and reads as unmodified.
    Recalculate(-1, nullptr);
    m_lastSaved = m_return;
    SetPathName(path);
    m_stored = true;
    m_modifiedFlag = false;
    m_app.RestoreViewState();
    m_app.UpdateRecentReturn(m_return.GetTaxpayerName(), m_return.GetSpouseName(), path);
    return TRUE;
}

bool CTabWndDoc::StoreInto(std::vector<BYTE>& bytes, CString& reason) {
    try {
        {
            // The archive's scope ends before the bytes are sealed.
            CArchive ar(bytes, CArchive::store);
            if (!Serialize(ar)) {
                reason = "the return could not be stored";
                return false;
            }
        }
        // Sealed only when the return is protected; a failure's text goes into reason.
        return SealReturnFileIfProtected(m_return, bytes, &reason);
    } catch (const std::exception& e) {
        m_app.WriteLog("serialize exception happens!\n");
        reason = CString::FromUtf8(e.what());
        return false;
    }
}

BOOL CTabWndDoc::OnSaveDocument(const CString& path) { return SaveTo(path, true); }

// documentFile false writes a copy without touching m_lastSaved or the modified flag.
BOOL CTabWndDoc::SaveTo(const CString& path, bool documentFile) {
    // One recalculation per save: an edit still in the page is written
    // through the editor, whose recalculation (with the edited object, so a
    // shared twin follows) is then the save's.
    const unsigned before = m_editor.RecalculationCount();
    if (IMainFrame* frame = m_app.GetMainFrame()) {
        frame->UpdateCurrentFormData();
        frame->StoreViewState(m_viewState);
    }
    if (m_editor.RecalculationCount() == before) Recalculate(-1, nullptr);
    // The return folder is made even when path lies elsewhere.
    MakeDirectoryPath(m_app.m_settings.ReturnDir.c_str());
    std::vector<BYTE> bytes;
    CString reason;
    const bool stored = StoreInto(bytes, reason);
    // The old file stays whole and the return stays modified.
    if (!WriteStoredReturn(path, stored, bytes, reason)) return FALSE;
    // A copy saved elsewhere leaves the document's own file unsaved: the
    // return stays modified against it.
    if (documentFile) {
        m_lastSaved = m_return;
        m_modifiedFlag = false;
    }
    m_app.UpdateRecentReturn(m_return.GetTaxpayerName(), m_return.GetSpouseName(), path);
    return TRUE;
}

// A failed store skips the write but is still logged and shown with its reason; the file on disk
// stays as it was.
bool CTabWndDoc::WriteStoredReturn(const CString& path, bool stored, const std::vector<BYTE>& bytes, CString& reason) {
    bool ok = stored;
    if (ok)
        ok = AtomicSaveFile(path.c_str(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                            &reason);
    if (!ok) {
        m_app.WriteLog("save failed: " + path + ": " + reason + "\n");
        AfxMessageBoxF(IDS_SAVE_RETURN_FAILED, MB_OK | MB_ICONERROR, path.c_str(), reason.c_str());
    }
    return ok;
}

bool CTabWndDoc::AskReplace(const CString& path) {
    return AfxMessageBoxF(IDS_REPLACE_EXISTING_FILE, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, path.c_str()) ==
           IDYES;
}

// For example "/a/Smith" gets kReturnFileExtension, "/a/Smith.r19" is kept, "/a/.x" gets it (a dot
// at 0 does not count), and "/a/" is kept.
CString WithReturnExtension(const CString& path) {
    const int slash = path.ReverseFind('/');
    const CString name = path.Mid(slash + 1);
    if (name.IsEmpty() || name.Find('.') > 0) return path;
    return path + kReturnFileExtension;
}

// An empty path asks for a name first. replace makes the target the document's file; a target
// equal to the current path also updates the saved copy.
BOOL CTabWndDoc::DoSave(const CString& path, bool replace) {
    CString target = path;
    if (target.IsEmpty()) {
        target = m_pathName.IsEmpty() ? CString(kUntitled) + ".r19" : m_pathName;
        if (!m_app.DocManager().DoPromptFileName(target, "Save As", false)) return FALSE;
        // A name typed without an extension gets the return file's, so the
        // open dialog and the desktop know the file; a file of that name is
        // replaced only when the preparer says so.
        const CString named = WithReturnExtension(target);
        if (named != target) {
            if (FileExists(named) && !AskReplace(named)) return FALSE;
            target = named;
        }
    }
    if (!SaveTo(target, replace || target == m_pathName)) return FALSE;
    if (replace) {
        SetPathName(target);
        m_stored = true;
    }
    return TRUE;
}

// With no path, Save As runs. An unstored default path naming an existing file asks first: Yes
// replaces it, No opens Save As, Cancel stops.
BOOL CTabWndDoc::DoFileSave() {
    if (m_pathName.IsEmpty()) return DoSave(CString());
    // A new return's default path may name a file made since (or by another
    // program): never replace it without asking.
    if (!m_stored && FileExists(m_pathName)) {
        const int answer = AfxMessageBoxF(IDS_REPLACE_EXISTING_FILE, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2,
                                          m_pathName.c_str());
        if (answer == IDNO) return DoSave(CString());
        if (answer != IDYES) return FALSE;
    }
    return DoSave(m_pathName);
}

// Yes closes only when the save succeeded; Cancel or a closed box keeps the frame.
bool CTabWndDoc::CanCloseFrame() {
    if (!IsModified()) return true;
    switch (AfxMessageBoxF(IDS_SAVE_CHANGES, MB_YESNOCANCEL | MB_ICONEXCLAMATION, GetTitle().c_str())) {
    case IDYES:
        return DoFileSave() != FALSE;
    case IDNO:
        return true;
    default:
        return false;
    }
}

// "/a/Smith.r19" (or ".R19") becomes "/a/Smith_ReFile.r19". The result is -1 when the preparer
// keeps an existing copy, otherwise PrepareReFile's result; the saved copy becomes the document's
// file.
int CTabWndDoc::CopyForReFile() {
    CString target = m_pathName;
    if (target.GetLength() >= 4 && target.Right(4).CompareNoCase(".r19") == 0)
        target = target.Left(target.GetLength() - 4);
    target += "_ReFile.r19";
    if (FileExists(target) && !AskReplace(target)) return -1;
    const int result = m_return.PrepareReFile();
    // A nonzero result from PrepareReFile saves nothing and shows no message.
    if (result == 0 && DoSave(target, true)) AfxMessageBoxF(IDS_REFILE_COPIED, MB_OK | MB_ICONINFORMATION, target.c_str());
    return result;
}

// ---- return files read and written without the window

QuietLoad LoadReturnBytesQuietly(const std::vector<BYTE>& bytes, CTaxDataYear2004& ret, const CString& password) {
    // Sealed without a password gives Locked; inner damage or a locked inner file counts as
    // Unreadable; an unsealed inner return gets the outer password and reads as Protected.
    if (IsSealedReturnFile(bytes)) {
        std::vector<BYTE> plain;
        if (password.IsEmpty()) return QuietLoad::Locked;
        switch (UnsealReturnFile(bytes, password, plain)) {
        case UnsealResult::Opened: break;
        case UnsealResult::WrongPassword: return QuietLoad::Locked;
        case UnsealResult::Damaged: return QuietLoad::Unreadable;
        }
        // The inner bytes are loaded with no password, so a sealed file inside a sealed file is
        // Locked and so Unreadable.
        const QuietLoad inner = LoadReturnBytesQuietly(plain, ret, CString());
        if (inner == QuietLoad::Unreadable || inner == QuietLoad::Locked) return QuietLoad::Unreadable;
        ret.SetPassword(password);
        return QuietLoad::Protected;
    }
    try {
        CArchive ar(bytes.data(), bytes.size());
        if (ret.Serialize(kReturnFileFlags, ar) != 0) return QuietLoad::Unreadable;
    } catch (const std::exception&) {
        return QuietLoad::Unreadable;
    }
    // Whatever the run remembers, a protected return shows nothing here.
    if (ret.GetFileVersion() >= kFirstVersionWithPassword && !ret.Taxpayer().GetPassword().IsEmpty())
        return QuietLoad::Protected;
    return QuietLoad::Read;
}

QuietLoad LoadQuietly(const CString& path, CTaxDataYear2004& ret, const CString& password) {
    std::vector<BYTE> bytes;
    const ReadResult read = ReadWholeFile(path, bytes);
    if (read == ReadResult::Missing) return QuietLoad::Missing;
    if (read == ReadResult::Unreadable) return QuietLoad::Unreadable;
    return LoadReturnBytesQuietly(bytes, ret, password);
}

// DeleteContents empties the open document (return, path, flags) before the file is read.
// Protected and Locked give the same text; otherwise the result is the recalculated taxpayer's
// summary, plus the spouse's on a new line when coupled.
CString CTabWndDoc::ReadReturnSummary(const CString& path) {
    DeleteContents();
    CTaxDataYear2004 ret;
    switch (LoadQuietly(path, ret)) {
    case QuietLoad::Missing: return kSummaryFileMissing;
    case QuietLoad::Unreadable: return kSummaryFileUnreadable;
    case QuietLoad::Protected:
    case QuietLoad::Locked: return kSummaryFileProtected;
    case QuietLoad::Read: break;
    }
    ret.Recalculate(-1, nullptr);
    CString text = ret.GetPersonSummaryText(false);
    if (ret.IsCoupled()) text += "\n" + ret.GetPersonSummaryText(true);
    return text;
}

// A Protected return was still loaded, so its coupling counts: 1 coupled, 0 single, -1 when
// nothing could be read.
int CTabWndDoc::ReadReturnIsCoupled(const CString& path) {
    DeleteContents();
    CTaxDataYear2004 ret;
    const QuietLoad read = LoadQuietly(path, ret);
    if (read == QuietLoad::Missing || read == QuietLoad::Unreadable || read == QuietLoad::Locked) return -1;
    return ret.IsCoupled() ? 1 : 0;
}

// No dialog runs, and neither the path nor m_lastSaved changes, so the open return's modified
// state is left as it was.
bool CTabWndDoc::WriteReturnFile(const CString& path, CString& reason) {
    Recalculate(-1, nullptr);
    std::vector<BYTE> bytes;
    if (!StoreInto(bytes, reason)) return false;
    return AtomicSaveFile(path.c_str(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                          &reason);
}
