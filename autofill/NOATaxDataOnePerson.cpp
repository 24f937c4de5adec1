#include "autofill/NOATaxDataOnePerson.h"

#include <algorithm>
#include <mutex>

#include "autofill/DatabaseSavepoint.h"
#include "autofill/TaxpayerRows.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/XsltDriver.h"
#include "platform/control/CppSQLite3.h"
#include "platform/control/DateUtil.h"
#include "platform/control/Folders.h"
#include "platform/control/XmlRead.h"

namespace {

std::mutex& FolderLock() {
    static std::mutex lock;
    return lock;
}

CString& UserDataFolder() {
    static CString folder;
    return folder;
}

CString NoaFolder() { return NOATaxDataOnePerson::GetUserDataFolder() + "/data/noa"; }

const char* TextOf(const TiXmlElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

bool EqualNoCase(const char* a, const char* b) { return a && b && CString(a).CompareNoCase(b) == 0; }

// The SIN names the page file: digits only, so it can never lead out of
// the notice folder.
bool IsDigits(const std::string& sin) {
    return !sin.empty() && std::all_of(sin.begin(), sin.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Replaces the content of the notice's first MaskedAccountNumber element
// with the masked SIN. The element is found by its name whatever its
// namespace prefix; a notice without a complete element is left as it is.
void MaskAccountNumber(std::string& xml, const std::string& masked) {
    static const std::string kName = "MaskedAccountNumber";
    const size_t p = xml.find(kName);
    if (p == std::string::npos || p == 0) return;
    const size_t tagStart = xml.rfind('<', p);
    if (tagStart == std::string::npos || xml.find_first_of("<>", tagStart + 1) < p) return;
    const size_t start = xml.find('>', p);
    if (start == std::string::npos || xml[start - 1] == '/') return;  // empty element: nothing to mask
    const size_t q = xml.find(kName, start);
    if (q == std::string::npos) return;
    const size_t end = xml.rfind('<', q);
    if (end == std::string::npos || end <= start || xml.compare(end, 2, "</") != 0) return;
    xml.replace(start + 1, end - start - 1, masked);
}

}  // namespace

std::string MaskSin(const std::string& sin, char mask) {
    std::string masked = sin;
    for (size_t i = 3; i < 6 && i < masked.size(); ++i) masked[i] = mask;
    return masked;
}

NOATaxDataOnePerson::NOATaxDataOnePerson(const CString*, const CString*, int year) : taxYear(year) {}

NOATaxDataOnePerson::~NOATaxDataOnePerson() = default;

void NOATaxDataOnePerson::SetUserDataFolder(const CString& folder) {
    std::lock_guard<std::mutex> guard(FolderLock());
    UserDataFolder() = folder;
}

CString NOATaxDataOnePerson::GetUserDataFolder() {
    std::lock_guard<std::mutex> guard(FolderLock());
    return UserDataFolder();
}

CString NOATaxDataOnePerson::PagePath(const std::string& sin) {
    return NoaFolder() + "/noa2019_" + CString(MaskSin(sin, 'x').c_str()) + ".html";
}

int NOATaxDataOnePerson::ParseXml(TiXmlElement* item, bool) {
    const TiXmlElement* id = item ? item->FirstChildElement("IndividualTaxpayerIdentifier") : nullptr;
    if (!id) return -1;
    taxpayerId = TextOf(id);
    for (const TiXmlElement* e = item->FirstChildElement("AssessmentSummaryText"); e; e = e->NextSiblingElement())
        if (EqualNoCase(e->Attribute("xml:lang"), "en")) englishSummary = TextOf(e);
    isT1Notice = item->FirstChildElement("T1Notice") != nullptr;
    return 0;
}

int NOATaxDataOnePerson::MakeHtml(const CString& htmlPath, const char* sin, CString& noticeXml, FILE* log) {
    // The SIN never reaches the stored notice or its page in clear,
    // whether or not the page can be made.
    std::string xml = noticeXml.ToUtf8();
    MaskAccountNumber(xml, MaskSin(sin ? sin : "", '*'));
    noticeXml = CString::FromUtf8(xml);

    const CString stylePath = NoaFolder() + "/" + "xnoa-html-transform.xsl";
    if (FILE* style = std::fopen(NativePath(stylePath).c_str(), "rb")) {
        std::fclose(style);
    } else {
        if (log) std::fprintf(log, "style path not valid %s\n", stylePath.c_str());
        return -100;
    }
    XsltInit();
    int result = 0;
    if (XsltLoadStylesheet(NativePath(stylePath).c_str(), log) != 0) {
        if (log) std::fprintf(log, "cannot get style\n");
    } else {
        result = XsltTransformMemory(NativePath(htmlPath).c_str(), nullptr, xml.c_str(), log);
        if (log) std::fprintf(log, "cnv %d\n", result);
    }
    XsltFreeStylesheet();
    return result;
}

int NOATaxDataOnePerson::ReplaceNOA(CppSQLite3DB* db, int uid, const char* createTime, const char* data1,
                                    const char* htmlFile, int year) {
    if (!db) return 0;
    try {
        // Only the notice of the same year goes; other years stay.
        return ReplaceTaxpayerRow(*db, "delete from tb_taxnoa where uid=?1 and taxyear=?2",
                                  "insert into tb_taxnoa (uid, create_time, data1, htmlfile, taxyear) values (?, ?, ?, ?, ?)",
                                  uid, createTime, data1, htmlFile, year);
    } catch (...) {
        return 0;
    }
}

int NOATaxDataOnePerson::SaveIntoDB(bool, CppSQLite3DB* db, FILE* log, const std::string& sin, CString& noticeXml,
                                    bool* stored) {
    if (stored) *stored = false;
    try {
        if (!db) throw CppSQLite3Exception(-1, "no database");
        if (!IsDigits(sin)) throw CppSQLite3Exception(-1, "the SIN is not a number");
        const CString createTime = getXMLDateTimeString(false);
        const CString htmlPath = PagePath(sin);
        CString name;
        int uid = LookUpTaxpayer(*db, sin.c_str(), name);  // a failed lookup ends the save
        const int pageResult = MakeHtml(htmlPath, sin.c_str(), noticeXml, log);
        // The taxpayer's row and the notice go in together.
        DatabaseSavepoint step(*db, "save_taxnoa");
        if (uid == 0) uid = TDDTaxDataOnePerson::InsertTaxpayer(db, sin.c_str());
        const int dbResult = uid == 0 ? 0
                                      : ReplaceNOA(db, uid, createTime.ToUtf8().c_str(), noticeXml.ToUtf8().c_str(),
                                                   htmlPath.ToUtf8().c_str(), taxYear);
        if (dbResult > 0) step.Release();
        if (log) {
            std::fprintf(log, "save into db=%d, html=%d\n", dbResult, pageResult);
            std::fflush(log);
        }
        if (stored) *stored = dbResult > 0;
        return dbResult + pageResult;
    } catch (const CppSQLite3Exception& e) {
        if (log) std::fprintf(log, "failed to save into db, err=%s\n", e.errorMessage());
    } catch (...) {
        if (log) std::fprintf(log, "failed to save into db\n");
    }
    if (log) std::fflush(log);
    return -1;
}
