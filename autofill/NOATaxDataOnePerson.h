#pragma once
// One taxpayer's Express Notice of Assessment as the CRA's notice service
// delivers it. T1 notices are saved: the notice's XML text into tb_taxnoa
// and a readable page of it, made with the stylesheet
// xnoa-html-transform.xsl, into <user data folder>/data/noa, with the SIN
// masked in both.

#include <cstdio>
#include <string>

#include "platform/mfc/CString.h"

class TiXmlElement;
class CppSQLite3DB;

class NOATaxDataOnePerson {
public:
    // The folder arguments take no part in reading or saving.
    NOATaxDataOnePerson(const CString* templateFolder, const CString* returnFolder, int taxYear);
    virtual ~NOATaxDataOnePerson();

    // -1 when the item has no "IndividualTaxpayerIdentifier" (nothing else
    // read), else 0. The flag has no effect.
    int ParseXml(TiXmlElement* item, bool);
    // Saves a T1 notice: the page (SIN masked in the notice) and the row of
    // the taxpayer's notice for this tax year. The sum of the row count and
    // the page result (0, or -100 when the stylesheet file is missing); -1
    // when a failure ended it. noticeXml is masked in place. `stored` (when
    // given) tells whether the row went in; when not, the database stays as
    // it was.
    int SaveIntoDB(bool, CppSQLite3DB* db, FILE* log, const std::string& sin, CString& noticeXml,
                   bool* stored = nullptr);
    // Masks the notice's account number and writes the page with the
    // stylesheet: the transform's result, 0 when the stylesheet does not
    // load (nothing masked or written), -100 when its file is missing.
    int MakeHtml(const CString& htmlPath, const char* sin, CString& noticeXml, FILE* log);
    // Replaces the taxpayer's notice of this tax year (other years stay),
    // as one step. The rows inserted, 0 on failure (the old row then stays).
    static int ReplaceNOA(CppSQLite3DB* db, int uid, const char* createTime, const char* data1,
                          const char* htmlFile, int taxYear);

    // The user data folder under which data/noa lies (the user root); set
    // at start-up, before any notice is saved.
    static void SetUserDataFolder(const CString& folder);
    static CString GetUserDataFolder();
    // <user data folder>/data/noa/noa2019_<SIN with characters 4-6 as x>.html
    static CString PagePath(const std::string& sin);

    int taxYear;
    std::string taxpayerId;
    std::string englishSummary;
    bool isT1Notice = false;
};

// The SIN with its 4th, 5th and 6th characters replaced by mask (a
// shorter SIN has only those characters it holds replaced).
std::string MaskSin(const std::string& sin, char mask);
