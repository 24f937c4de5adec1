#pragma once
// Property sheets in wizard mode: pages on a stacked widget with Back,
// Next, Finish and Cancel. Back and Next go in sheet order unless a page's
// OnWizardBack / OnWizardNext answers -1 (stay) or another page's template
// id (go there); Back never follows the pages visited. A page runs
// OnInitDialog the first time it is shown. DoModal answers ID_WIZFINISH
// (12325) after Finish, IDCANCEL otherwise.
//
// SetPropertyMode makes a sheet of tabs with OK and Cancel instead: a tab
// is left only when its page's OnKillActive passes; OK needs the shown
// page's OnKillActive and then OnApply of every page shown so far (a page
// never shown keeps the values it was given), and DoModal answers IDOK.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <vector>

#include "platform/qtwin/Dialog.h"

constexpr int ID_WIZFINISH = 12325;
constexpr DWORD PSWIZB_BACK = 0x1;
constexpr DWORD PSWIZB_NEXT = 0x2;
constexpr DWORD PSWIZB_FINISH = 0x4;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;

class CPropertySheet;

class CPropertyPage : public QWidget {
public:
    explicit CPropertyPage(UINT templateId, const CString& caption = CString(), QWidget* parent = nullptr);

    UINT GetTemplateId() const { return m_templateId; }
    CString GetCaption() const { return m_caption; }
    CPropertySheet* GetSheet() const { return m_sheet; }

    virtual BOOL OnInitDialog();                // first showing: UpdateData(FALSE)
    virtual BOOL OnSetActive() { return TRUE; }  // every showing
    virtual BOOL OnKillActive();                // leaving by Next/Finish: UpdateData(TRUE)
    virtual LRESULT OnWizardNext() { return 0; }
    virtual LRESULT OnWizardBack() { return 0; }
    virtual BOOL OnWizardFinish() { return TRUE; }
    // OK of a sheet of tabs, for each page shown: false keeps the sheet
    // open on this page.
    virtual BOOL OnApply() { return TRUE; }
    virtual void OnCancel() {}
    virtual void DoDataExchange(CDataExchange* pDX) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    QWidget* GetDlgItem(int id) const { return FindDlgItem(this, id); }
    bool IsInitialised() const { return m_initialised; }

private:
    friend class CPropertySheet;
    UINT m_templateId;
    CString m_caption;
    CPropertySheet* m_sheet = nullptr;
    bool m_initialised = false;
};

class CPropertySheet : public QDialog {
public:
    explicit CPropertySheet(const CString& caption = CString(), QWidget* parent = nullptr);

    // The page is the sheet's child from now on (deleted with the sheet).
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    BOOL SetActivePage(int index);
    void SetWizardMode();
    // Tabs, OK and Cancel; before DoModal.
    void SetPropertyMode();
    bool IsWizardMode() const { return m_wizard; }
    void SetWizardButtons(DWORD flags);
    DWORD GetWizardButtons() const { return m_buttons; }

    INT_PTR DoModal();

    // The buttons, as a click would press them (tests and keyboard).
    void PressBack();
    void PressNext();
    void PressFinish();
    void PressCancel();
    void PressOK();
    // A tab as a click would choose it.
    void ChooseTab(int index);

    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* FinishButton() const { return m_finish; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* OkButton() const { return m_ok; }
    QTabBar* TabBar() const { return m_tabs; }

protected:
    void reject() override { PressCancel(); }

private:
    int IndexOfTemplate(UINT templateId) const;
    void Go(LRESULT answer, int sheetOrderIndex, bool validate);

    std::vector<CPropertyPage*> m_pages;
    QStackedWidget* m_stack;
    QLabel* m_title;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    QPushButton* m_cancel;
    QPushButton* m_ok;
    QTabBar* m_tabs;
    int m_active = -1;
    bool m_wizard = true;
    DWORD m_buttons = PSWIZB_BACK | PSWIZB_NEXT;
};
