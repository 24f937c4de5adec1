#include "autofill/TddDataIntake.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "autofill/DatabaseSavepoint.h"
#include "autofill/NOATaxDataOnePerson.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/TddEncoding.h"
#include "platform/control/MemoryBlock.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/control/XmlRead.h"

const TddReplyNames kTddAutoFillReply{"GetTDDEFileResponse", "ZEdevTaxDataDelivery", "ZEdevTaxData",
                                      "ZEdevIndividualIncomeTaxDataItem"};
const TddReplyNames kTddNoaReply{"GetNOAResponse", "NoticeOfAssessment", "NoticeOfAssessmentData",
                                 "NoticeOfAssessmentItem"};

namespace {

constexpr UINT IDS_TDD_NOT_T1_NOTICE = 60066;

void Wait(int ms) {
    const auto& sleep = GetTddEnvironment().sleep;
    if (sleep)
        sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Log(FILE* log, const char* text) {
    if (!log) return;
    std::fputs(text, log);
    std::fflush(log);
}

void Notify(const TddIntakeContext& c, int step, int value = 0) {
    if (c.notify) c.notify(step, value);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

// The common beginning of both intakes: the data element, or a failure code.
int OpenReply(const TddIntakeContext& c, FILE* log, const CString& text, TiXmlDocument& doc,
              const TddReplyNames& names, const TiXmlElement*& group, std::map<std::string, std::string>& sinMap) {
    Log(log, "enter parse data\n");
    if (!c.db) return -1;
    Log(log, "db alive\n");
    Notify(c, 80);
    Wait(2000);
    if (!ParseXmlText(doc, std::string_view(text.c_str(), static_cast<size_t>(text.GetLength())))) return -2;
    Notify(c, 81);
    const TiXmlElement* data = MyTiXmlHandle(doc.RootElement())
                                   .FirstChildElement("soapenv:Body")
                                   .FirstChildElement(names.response, "ns")
                                   .FirstChildElement(names.data, "ns")
                                   .ToElement();
    if (!data) return -5;
    group = MyTiXmlHandle(data).FirstChildElement(names.group, "ns").ToElement();
    for (const CString& sin : *c.sins) sinMap[TaxpayerIdOfSin(sin.c_str())] = sin.c_str();
    return 0;
}

// Every item of one delivery is stored, or none: a store that fails takes
// back the items stored before it.
class WholeDelivery {
public:
    explicit WholeDelivery(CppSQLite3DB& db) {
        try {
            m_step = std::make_unique<DatabaseSavepoint>(db, "tdd_delivery");
        } catch (const CppSQLite3Exception&) {
        }
    }
    bool IsOpen() const { return m_step != nullptr; }
    // True when the delivery's rows are kept.
    bool Keep() {
        try {
            m_step->Release();
            return true;
        } catch (const CppSQLite3Exception&) {
            return false;
        }
    }

private:
    std::unique_ptr<DatabaseSavepoint> m_step;
};

const TiXmlElement* FirstItem(const TiXmlElement* group, const TddReplyNames& names) {
    return group ? MyTiXmlHandle(group).FirstChildElement(names.item, "ns").ToElement() : nullptr;
}

}  // namespace

TddIntakeContext TddDeliveredDataIntake::ContextOf(TddWebService& client) const {
    TddIntakeContext c;
    c.db = client.GetDatabase();
    c.taxYear = client.GetTaxYear();
    TddProgressSink* sink = client.GetProgressWindow();
    c.sins = sink ? sink->GetSinList() : nullptr;
    c.notify = [&client](int step, int value) { client.NotifyProgress(step, value); };
    c.templateFolder = m_templateFolder;
    c.returnFolder = m_returnFolder;
    return c;
}

int TddDeliveredDataIntake::SaveTaxData(TddWebService& client, FILE* log, CMemoryBlock& reply) {
    return IntakeTaxData(ContextOf(client), log, reply);
}

int TddDeliveredDataIntake::SaveNOAData(TddWebService& client, FILE* log, CMemoryBlock& reply) {
    return IntakeNOAData(ContextOf(client), log, reply);
}

int FindLastOccurrence(CString& text, const char* what) {
    const std::string_view hay(text.c_str(), static_cast<size_t>(text.GetLength()));
    const std::string_view needle(what);
    if (needle.empty()) return -1;
    const size_t at = hay.rfind(needle);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

CString TddItemCutter::Next() {
    const std::string_view text(m_text.c_str(), static_cast<size_t>(m_text.GetLength()));
    const size_t len = m_name.size();
    const size_t npos = std::string_view::npos;
    const size_t m = text.find(m_name, static_cast<size_t>(m_position));
    if (m == npos || m == 0) return CString();
    // The item starts at the "<" of its opening tag, whatever the length of
    // its namespace prefix.
    const size_t start = text.rfind('<', m - 1);
    const size_t openEnd = text.find('>', m + len);
    if (start == npos || openEnd == npos) return CString();
    size_t end;
    if (text[openEnd - 1] == '/') {
        end = openEnd + 1;  // an empty item: its opening tag alone
    } else {
        const size_t e = text.find(m_name, openEnd);
        const size_t closeEnd = e == npos ? npos : text.find('>', e + len);
        if (closeEnd == npos) return CString();
        end = closeEnd + 1;
    }
    m_position = static_cast<int>(end);
    return CString(std::string(text.substr(start, end - start)));
}

void NoaReplyHeadAndTail(CString& text, CString& head, CString& tail) {
    const char* group = kTddNoaReply.group;
    const std::string_view all(text.c_str(), static_cast<size_t>(text.GetLength()));
    const size_t npos = std::string_view::npos;
    head.Empty();
    tail.Empty();
    // Up to the ">" of the group's opening tag, and from the "<" of its
    // closing tag, whatever the tags' prefixes and attributes.
    const size_t first = all.find(group);
    const size_t openEnd = first == npos ? npos : all.find('>', first);
    if (openEnd != npos) head = CString(std::string(all.substr(0, openEnd + 1)));
    const int last = FindLastOccurrence(text, group);
    const size_t closeStart = last > 0 ? all.rfind('<', static_cast<size_t>(last) - 1) : npos;
    if (closeStart != npos && last != static_cast<int>(first)) tail = CString(std::string(all.substr(closeStart)));
}

CString CleanNoticeSummary(const CString& summary) {
    std::string s(summary.c_str(), static_cast<size_t>(summary.GetLength()));
    auto replaceAll = [&s](const std::string& from, const std::string& to) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    };
    replaceAll("\xE2\x80\x99", "'");
    replaceAll("\xC2\x92", "'");
    replaceAll("\xC2\x96", "");
    return CString(s);
}

std::string TaxpayerIdOfSin(const std::string& sin) {
    SHA256 digest;
    digest.Update(sin.data(), static_cast<unsigned int>(sin.size()));
    return digest.HexDigest();
}

int IntakeTaxData(const TddIntakeContext& c, FILE* log, CMemoryBlock& reply) {
    if (!c.sins) return 0;
    const CString text(reply.GetContent());
    TiXmlDocument doc;
    const TiXmlElement* group = nullptr;
    std::map<std::string, std::string> sinMap;
    if (const int failed = OpenReply(c, log, text, doc, kTddAutoFillReply, group, sinMap)) return failed;
    WholeDelivery delivery(*c.db);
    if (!delivery.IsOpen()) return kTddStoreFailed;

    int count = 0;
    TddItemCutter cutter(text, kTddAutoFillReply.item);
    for (const TiXmlElement* item = FirstItem(group, kTddAutoFillReply); item; item = item->NextSiblingElement()) {
        ++count;
        const CString itemText = cutter.Next();
        Notify(c, 85);
        auto person = std::make_unique<TDDTaxDataOnePerson>(c.taxYear);
        person->ParseXml(const_cast<TiXmlElement*>(item));
        const std::string& id = person->taxpayerId;
        const auto found = sinMap.find(Lower(id));
        if (found == sinMap.end()) {
            if (log) {
                // The item's position only: its taxpayer id is the SIN's digest,
                // which gives the SIN back to anyone who hashes the nine digits.
                std::fprintf(log, "skipping %d (not requested)\n", count);
                std::fflush(log);
            }
            continue;
        }
        Notify(c, 90);
        if (person->SaveIntoDB(c.db, log, found->second, itemText) < 0) return kTddStoreFailed;
    }
    return delivery.Keep() ? count : kTddStoreFailed;
}

int IntakeNOAData(const TddIntakeContext& c, FILE* log, CMemoryBlock& reply) {
    if (!c.sins) return 0;
    CString text(reply.GetContent());
    TiXmlDocument doc;
    const TiXmlElement* group = nullptr;
    std::map<std::string, std::string> sinMap;
    if (const int failed = OpenReply(c, log, text, doc, kTddNoaReply, group, sinMap)) return failed;
    WholeDelivery delivery(*c.db);
    if (!delivery.IsOpen()) return kTddStoreFailed;

    CString head, tail;
    NoaReplyHeadAndTail(text, head, tail);
    int count = 0;
    TddItemCutter cutter(text, kTddNoaReply.item);
    for (const TiXmlElement* item = FirstItem(group, kTddNoaReply); item; item = item->NextSiblingElement()) {
        ++count;
        CString notice = head + cutter.Next() + tail;
        Notify(c, 85);
        auto person = std::make_unique<NOATaxDataOnePerson>(&c.templateFolder, &c.returnFolder, c.taxYear);
        person->ParseXml(const_cast<TiXmlElement*>(item), true);
        const std::string& id = person->taxpayerId;
        const auto found = sinMap.find(Lower(id));
        if (found == sinMap.end()) {
            if (log) {
                // The item's position only: its taxpayer id is the SIN's digest,
                // which gives the SIN back to anyone who hashes the nine digits.
                std::fprintf(log, "skipping %d (not requested)\n", count);
                std::fflush(log);
            }
            continue;
        }
        if (person->isT1Notice) {
            Notify(c, 90);
            bool stored = false;
            person->SaveIntoDB(true, c.db, log, found->second, notice, &stored);
            if (!stored) return kTddStoreFailed;
        } else {
            AfxMessageBoxF(IDS_TDD_NOT_T1_NOTICE, MB_OK, found->second.c_str(),
                           static_cast<const char*>(CleanNoticeSummary(CString(person->englishSummary))));
        }
    }
    return delivery.Keep() ? count : kTddStoreFailed;
}
