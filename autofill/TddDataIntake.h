#pragma once
// Intake of delivered tax data: a Get reply of the Auto-Fill Return or the
// Express NOA service is cut into one item per taxpayer; each item whose
// taxpayer identifier (the SHA-256 of the SIN) is the hash of a SIN the
// user asked for is read and stored by the person classes.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "autofill/TddWebService.h"
#include "platform/mfc/CString.h"

class CMemoryBlock;
class CppSQLite3DB;

// Index of the last occurrence of `what` in `text`, or -1.
int FindLastOccurrence(CString& text, const char* what);

// Element names of the two replies.
struct TddReplyNames {
    const char* response;  // "GetTDDEFileResponse"
    const char* data;      // "ZEdevTaxDataDelivery"
    const char* group;     // "ZEdevTaxData"
    const char* item;      // "ZEdevIndividualIncomeTaxDataItem"
};
extern const TddReplyNames kTddAutoFillReply;
extern const TddReplyNames kTddNoaReply;

// Cuts the items of a reply one after the other: each item runs from the
// "<" of its opening tag (before the namespace prefix, whatever its
// length) to the ">" of its closing tag, or is the opening tag alone when
// that closes itself. An item that cannot be found whole is empty.
class TddItemCutter {
public:
    TddItemCutter(const CString& text, const char* itemName) : m_text(text), m_name(itemName) {}
    CString Next();

private:
    const CString& m_text;
    std::string m_name;
    int m_position = 0;
};

// The reply up to the end of the group's opening tag and from the start of
// its closing tag (both empty when the group is missing or not closed): an
// item joined between them is a whole reply holding that one notice.
void NoaReplyHeadAndTail(CString& text, CString& head, CString& tail);

// A notice's English summary as a message shows it: the right single
// quotation mark (UTF-8) and its Windows form as "'", the en dash's form removed.
CString CleanNoticeSummary(const CString& summary);

// The lower-case hexadecimal SHA-256 of a SIN as entered, the key the
// service names a taxpayer by.
std::string TaxpayerIdOfSin(const std::string& sin);

// What the intake works with: the web service's database, tax year and
// progress window (its SIN list and the progress steps), and the folders
// of the notice pages.
struct TddIntakeContext {
    CppSQLite3DB* db = nullptr;
    short taxYear = 2019;
    // The progress dialog's SINs; null when no progress dialog is attached.
    const std::vector<CString>* sins = nullptr;
    std::function<void(int step, int value)> notify;
    CString templateFolder;  // EFILEXML_TEMPLATE_PATH
    CString returnFolder;    // ReturnDir
};

// The number of items visited (stored or skipped), -1 no database, -2 the
// reply is not XML, -5 the reply holds no data element, kTddStoreFailed
// when an item could not be stored (then none of the delivery is kept).
// 0 without a SIN list.
int IntakeTaxData(const TddIntakeContext& context, FILE* log, CMemoryBlock& reply);
int IntakeNOAData(const TddIntakeContext& context, FILE* log, CMemoryBlock& reply);

// The intake the application installs into the web service
// (InstallTddDataIntake): the context is the client's database, tax year
// and progress sink, and the folders given here.
class TddDeliveredDataIntake : public TddDataIntake {
public:
    TddDeliveredDataIntake(const CString& templateFolder, const CString& returnFolder)
        : m_templateFolder(templateFolder), m_returnFolder(returnFolder) {}
    int SaveTaxData(TddWebService& client, FILE* log, CMemoryBlock& reply) override;
    int SaveNOAData(TddWebService& client, FILE* log, CMemoryBlock& reply) override;

private:
    TddIntakeContext ContextOf(TddWebService& client) const;
    CString m_templateFolder;
    CString m_returnFolder;
};

// The pause before the reply is read: the installed environment's sleep
// (2000 ms).
