#pragma once
// The result pane under the navigation tree: each person's name with a
// refund or balance-owing label and amount (CResultView1 for a single
// return, CResultView2 for a coupled one with the family result). Text
// only; the main frame sets the texts in its idle update.

#include <QLabel>
#include <QWidget>

#include "platform/mfc/CString.h"

class CResultView1 : public QWidget {
public:
    explicit CResultView1(QWidget* parent = nullptr);
    void SetResult(const CString& name, const CString& label, const CString& amount);
    // Shows the members in the controls (1955 to 1957).
    void UpdateData();

    CString m_name, m_label, m_amount;

private:
    QLabel* m_controls[3];
};

class CResultView2 : public QWidget {
public:
    explicit CResultView2(QWidget* parent = nullptr);
    void SetResult(const CString& name1, const CString& label1, const CString& amount1, const CString& name2,
                   const CString& label2, const CString& amount2, const CString& familyLabel,
                   const CString& familyAmount);
    // Shows the members in the controls (1955 to 1960, 1962, 1963).
    void UpdateData();

    CString m_name1, m_label1, m_amount1, m_name2, m_label2, m_amount2, m_familyLabel, m_familyAmount;

private:
    QLabel* m_controls[8];
};
