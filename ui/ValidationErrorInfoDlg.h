#pragma once
// The error sheet of a validation: one tab per report, each showing the
// report's markup in a read-only markup pane. The sheet and its pages keep
// their own copies of the texts they are given, so a caller's strings may
// go away while the sheet is open.

#include <QDialog>

#include "document/DocumentDialogs.h"
#include "platform/qtwin/PropertySheet.h"

class CSMLStatic;
class QTabWidget;
class QPushButton;

// Dialog template of the page ("Errors Found in Tax Return Validation").
constexpr UINT IDD_VALIDATION_ERROR_INFO = 1410;

// One page: the report's markup and the page's title, both copied.
class CValidationErrorInfoDlg : public CPropertyPage {
public:
    CValidationErrorInfoDlg(const CString& markup, const CString& title, QWidget* parent = nullptr);
    // Makes the markup pane (once) and hands it the markup.
    BOOL OnInitDialog() override;
    const CString& GetTitle() const { return m_title; }
    const CString& GetMarkup() const { return m_markup; }
    CSMLStatic* MarkupPane() const { return m_pane; }

private:
    CString m_markup;
    CString m_title;
    CSMLStatic* m_pane = nullptr;
};

// The sheet: its caption, the pages as tabs in the order added, and OK.
class CValidationErrorSheet : public QDialog {
public:
    explicit CValidationErrorSheet(const CString& caption, QWidget* parent = nullptr);
    // The page becomes the sheet's (deleted with it); its title is the
    // tab's caption, as plain text.
    void AddPage(CValidationErrorInfoDlg* page);
    int GetPageCount() const;
    CValidationErrorInfoDlg* GetPage(int index) const;
    // The caption of a tab as the user reads it.
    QString TabCaption(int index) const;
    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* OkButton() const { return m_ok; }

private:
    QTabWidget* m_tabs;
    QPushButton* m_ok;
};

// Builds the sheet of a validation's error pages (not yet shown).
CValidationErrorSheet* BuildValidationErrorSheet(const ValidationErrorSheetInfo& info, QWidget* parent = nullptr);
