#pragma once
// Shows one popup of a menu as a window of its own and answers the command
// chosen (0 when it closed without a choice). Items of a BCMenu are
// measured and painted by the menu; the keyboard's letters go through its
// mnemonic answer.

#include <QWidget>

#include <vector>

#include "controls/core/BCMenu.h"

class BCMenuPopup : public QWidget {
    Q_OBJECT
public:
    explicit BCMenuPopup(CMenu* menu, QWidget* parent = nullptr);
    // Shows the popup with its top-left corner at a global point and waits.
    UINT Exec(QPoint globalPos);
    // Lays the items out (also before showing: tests and snapshots).
    void Layout();
    int SelectedPosition() const { return m_selected; }
    void Select(int position);
    CRect ItemRect(int position) const;
    // A popup the test is showing (the one Exec waits on), else null.
    static BCMenuPopup* Active();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int ItemAt(QPoint p) const;
    bool Selectable(int position) const;
    void Choose(int position);
    void Move(int step);

    CMenu* m_menu;
    std::vector<CRect> m_rects;
    int m_selected = -1;
    UINT m_chosen = 0;
    bool m_done = false;
};

// The display's menu font and text extents for measuring menu items.
void InstallQtMenuMetrics();
