#pragma once
// The preference sheet "Preference Configuration" with its three pages:
// default folders, tax preparer and EFILER data, representative defaults.
// Each page is built with its title and the current settings and hands
// back its members after OK; a page never shown hands back what it was
// given. Control ids, masks and checks: document/PreferencePages.h.

#include "document/DocumentDialogs.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/PropertySheet.h"

class QCheckBox;

class CConfigDefaultFolderPpg : public CPropertyPage {
public:
    CConfigDefaultFolderPpg(UINT titleId, const CString& returnDir, const CString& pdfDir, bool pdfSameFolder);
    void DoDataExchange(CDataExchange* pDX) override;
    // An empty return folder: the warning, and the sheet stays open.
    BOOL OnApply() override;

    CString m_returnDir;
    CString m_pdfDir;
    bool m_pdfSameFolder;
};

class CConfigZedevInfoPpg : public CPropertyPage {
public:
    CConfigZedevInfoPpg(UINT titleId, const CString& businessName, int businessType, const CString& address,
                        const CString& city, const CString& province, const CString& postcode, const CString& phone,
                        const CString& efilerNumber, const CString& efilerPassword, const CString& discounterNumber,
                        const COleDateTime& expiry, int contactMethod, bool printClientLetter);
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_businessName;
    int m_businessType;  // 0 corporation, 1 proprietorship
    CString m_address, m_city, m_province, m_postcode, m_phone;
    CString m_efilerNumber, m_efilerPassword, m_discounterNumber;
    COleDateTime m_expiry;
    int m_contactMethod;  // 0 contact the tax preparer, 1 contact the client
    bool m_printClientLetter;
};

class CConfigT1013InfoPpg : public CPropertyPage {
public:
    CConfigT1013InfoPpg(UINT titleId, const CString& businessNumber, const CString& businessName,
                        const CString& groupId, const CString& groupName, const CString& repId,
                        const CString& firstName, const CString& lastName, const CString& mailAddr,
                        const CString& phone, const CString& fax);
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_businessNumber, m_businessName, m_groupId, m_groupName, m_repId;
    CString m_firstName, m_lastName, m_mailAddr, m_phone, m_fax;
};

// The sheet over the answers' settings; the folder page only when
// answers.showFolders. OK: true with the pages' values in the answers.
class CPreferenceSheet : public CPropertySheet {
public:
    explicit CPreferenceSheet(const PreferenceAnswers& answers, QWidget* parent = nullptr);
    // The pages' values into the answers (after OK).
    void ReadBack(PreferenceAnswers& answers) const;

    CConfigDefaultFolderPpg* FolderPage() const { return m_folders; }
    CConfigZedevInfoPpg* PreparerPage() const { return m_preparer; }
    CConfigT1013InfoPpg* RepresentativePage() const { return m_representative; }

private:
    CConfigDefaultFolderPpg* m_folders = nullptr;
    CConfigZedevInfoPpg* m_preparer;
    CConfigT1013InfoPpg* m_representative;
};

// Runs the sheet modally; true after OK with the answers updated.
bool RunPreferenceSheet(PreferenceAnswers& answers, QWidget* parent = nullptr);
