#include "app/CTabWndAppServices.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <climits>
#include <variant>

#include "platform/control/CBasicEvent.h"

namespace {

using SettingMember = std::variant<CString CAppSettings::*, int CAppSettings::*, bool CAppSettings::*,
                                   COleDateTime CAppSettings::*>;

struct SettingKey {
    const char* key;
    SettingMember member;
};

// Every setting but the window placement, in the order they are read and written.
const SettingKey kSettingKeys[] = {
    {"ReturnDir", &CAppSettings::ReturnDir},
    {"PDFOutDir", &CAppSettings::PDFOutDir},
    {"ImportDir", &CAppSettings::ImportDir},
    {"LeftPaneSize", &CAppSettings::LeftPaneSize},
    {"LeftPaneSizeSet", &CAppSettings::LeftPaneSizeSet},
    {"ReleaseNoticeShown", &CAppSettings::ReleaseNoticeShown},
    {"PdfSameFolder", &CAppSettings::PdfSameFolder},
    {"T1013BName", &CAppSettings::T1013BName},
    {"T1013BNumber", &CAppSettings::T1013BNumber},
    {"T1013GrpID", &CAppSettings::T1013GrpID},
    {"T1013GrpName", &CAppSettings::T1013GrpName},
    {"T1013RepID", &CAppSettings::T1013RepID},
    {"T1013RepFName", &CAppSettings::T1013RepFName},
    {"T1013RepLName", &CAppSettings::T1013RepLName},
    {"T1013MailAddr", &CAppSettings::T1013MailAddr},
    {"T1013RepPhone", &CAppSettings::T1013RepPhone},
    {"T1013RepFax", &CAppSettings::T1013RepFax},
    {"BusinessName", &CAppSettings::BusinessName},
    {"IsCorporation", &CAppSettings::IsCorporation},
    {"BusinessAddr", &CAppSettings::BusinessAddr},
    {"BusinessCity", &CAppSettings::BusinessCity},
    {"BusinessProv", &CAppSettings::BusinessProv},
    {"BusinessPhone", &CAppSettings::BusinessPhone},
    {"BusinessPostcode", &CAppSettings::BusinessPostcode},
    {"BusinessZEdevID", &CAppSettings::BusinessZEdevID},
    {"BusinessZEdevPswd", &CAppSettings::BusinessZEdevPswd},
    {"BusinessDsntCode", &CAppSettings::BusinessDsntCode},
    {"BusinessTimeExpiry", &CAppSettings::BusinessTimeExpiry},
    {"DefContact", &CAppSettings::DefContact},
    {"DocCtrlNum", &CAppSettings::DocCtrlNum},
    {"PrintClientLetter", &CAppSettings::PrintClientLetter},
};

constexpr const char* kWindowPosKey = "WindowPos";

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// atoi without its undefined overflow: the leading number, clamped to int.
int leadingInt(const CString& text) {
    const long long v = std::strtoll(text, nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// Ten comma-separated numbers exactly, the first two unsigned.
bool parsePlacement(const CString& text, WINDOWPLACEMENT& out) {
    long long v[10];
    std::string_view rest(text.str());
    for (int i = 0; i < 10; ++i) {
        const size_t comma = rest.find(',');
        if ((comma == std::string_view::npos) != (i == 9)) return false;
        std::string_view field = rest.substr(0, comma);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v[i]);
        if (ec != std::errc() || end != field.data() + field.size()) return false;
        const bool isUnsigned = i < 2;
        if (v[i] > (isUnsigned ? (long long)UINT_MAX : (long long)INT_MAX) || v[i] < (isUnsigned ? 0 : (long long)INT_MIN))
            return false;
        if (i < 9) rest.remove_prefix(comma + 1);
    }
    out.flags = static_cast<UINT>(v[0]);
    out.showCmd = static_cast<UINT>(v[1]);
    out.ptMinPosition = {static_cast<LONG>(v[2]), static_cast<LONG>(v[3])};
    out.ptMaxPosition = {static_cast<LONG>(v[4]), static_cast<LONG>(v[5])};
    out.rcNormalPosition = {static_cast<LONG>(v[6]), static_cast<LONG>(v[7]), static_cast<LONG>(v[8]),
                            static_cast<LONG>(v[9])};
    out.length = sizeof(WINDOWPLACEMENT);
    return true;
}

}  // namespace

int CTabWndAppServices::GetProfileValue(const CString& key, CString& out) {
    if (!m_db.IsOpen()) return -1;
    return m_db.GetConfigValue(key, out);
}

void CTabWndAppServices::SetProfileValue(const CString& key, const CString& value) {
    if (m_db.IsOpen()) m_db.SetConfigValue(key, value);
}

void CTabWndAppServices::GetProfileBool(const CString& key, bool& out) {
    if (!m_db.IsOpen()) return;
    CString text;
    GetProfileValue(key, text);
    out = text.CompareNoCase("true") == 0 || text == "1";
}

void CTabWndAppServices::SetProfileBool(const CString& key, bool value) { SetProfileValue(key, value ? "true" : "false"); }

void CTabWndAppServices::GetProfileNumber(const CString& key, int& out) {
    if (!m_db.IsOpen()) return;
    CString text;
    GetProfileValue(key, text);
    out = leadingInt(text);
}

void CTabWndAppServices::SetProfileNumber(const CString& key, int value) {
    CString text;
    text.Format("%d", value);
    SetProfileValue(key, text);
}

void CTabWndAppServices::LoadSettings(const CString& userRoot) {
    CAppSettings& s = m_settings;
    for (const SettingKey& k : kSettingKeys) {
        std::visit(Overloaded{
                       [&](CString CAppSettings::*m) { GetProfileValue(k.key, s.*m); },
                       [&](int CAppSettings::*m) { GetProfileNumber(k.key, s.*m); },
                       [&](bool CAppSettings::*m) { GetProfileBool(k.key, s.*m); },
                       [&](COleDateTime CAppSettings::*m) {
                           int days = static_cast<int>((s.*m).m_dt);
                           GetProfileNumber(k.key, days);
                           s.*m = COleDateTime(static_cast<DATE>(days));
                       },
                   },
                   k.member);
    }
    if (s.ReturnDir.IsEmpty()) s.ReturnDir = userRoot + "/data";
    if (s.PDFOutDir.IsEmpty()) s.PDFOutDir = userRoot + "/data";
    if (s.ImportDir.IsEmpty()) {
        s.ImportDir = s.ReturnDir;
        s.ImportDir.Replace("2019", "2018");
    }
    if (s.LeftPaneSize < CAppSettings::kMinLeftPaneSize) s.LeftPaneSize = CAppSettings::kDefaultLeftPaneSize;
}

void CTabWndAppServices::SaveSettings() {
    const CAppSettings& s = m_settings;
    for (const SettingKey& k : kSettingKeys) {
        std::visit(Overloaded{
                       [&](CString CAppSettings::*m) { SetProfileValue(k.key, s.*m); },
                       [&](int CAppSettings::*m) { SetProfileNumber(k.key, s.*m); },
                       [&](bool CAppSettings::*m) { SetProfileBool(k.key, s.*m); },
                       [&](COleDateTime CAppSettings::*m) { SetProfileNumber(k.key, static_cast<int>((s.*m).m_dt)); },
                   },
                   k.member);
    }
}

bool CTabWndAppServices::LoadWindowPos(WINDOWPLACEMENT& out) {
    CString text;
    if (GetProfileValue(kWindowPosKey, text) <= 0) return false;
    return parsePlacement(text, out);
}

void CTabWndAppServices::SaveWindowPos(const WINDOWPLACEMENT& p) {
    CString text;
    text.Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, p.ptMinPosition.x, p.ptMinPosition.y,
                p.ptMaxPosition.x, p.ptMaxPosition.y, p.rcNormalPosition.left, p.rcNormalPosition.top,
                p.rcNormalPosition.right, p.rcNormalPosition.bottom);
    SetProfileValue(kWindowPosKey, text);
}

int CTabWndAppServices::OpenDatabase(const CString& path) {
    if (!m_db.Open(path)) return -1;
    try {
        CppSQLite3DB& db = *m_db.getDB();
        if (CBasicEvent::findByEventID(db, CBasicEvent::kFirstStart).empty()) {
            CString now;
            now.Format("%lld", static_cast<long long>(std::time(nullptr)));
            CBasicEvent::saveUniqueEvent(db, 0, CBasicEvent::kFirstStart, now, true, true, true);
        }
    } catch (const CppSQLite3Exception&) {
        // A lost first-start event is no reason to run without the database.
    }
    m_db.PurgeMissingReturnFiles();
    return 0;
}

int CTabWndAppServices::ListRecentReturns(RecentReturnList& list, const CString& filter) {
    return m_db.ListReturnFiles(list, filter);
}

void CTabWndAppServices::RemoveRecentReturn(const CString& path) { m_db.DeleteReturnFile(path); }

void CTabWndAppServices::UpdateRecentReturn(const CString& name1, const CString& name2, const CString& path) {
    m_db.TouchReturnFile(name1, name2, path);
}
