#pragma once
// The window of an owner-drawn button: a QPushButton that paints through
// its CButtonST (or a subclass such as CShadeButtonST) and reports hover,
// clicks, focus and enabling to it.

#include <QPushButton>

#include <memory>

#include "controls/core/ButtonST.h"

class CButtonSTWidget : public QPushButton, public IButtonWindow {
    Q_OBJECT
public:
    explicit CButtonSTWidget(QWidget* parent = nullptr, DWORD style = BS_PUSHBUTTON,
                             std::unique_ptr<CButtonST> behaviour = nullptr);
    ~CButtonSTWidget() override;

    CButtonST& Button() { return *m_button; }
    const CButtonST& Button() const { return *m_button; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // IButtonWindow
    CRect ClientRect() const override { return {0, 0, width(), height()}; }
    CString WindowText() const override;
    void Invalidate() override { update(); }
    void TakeFocus() override;
    bool HasFocus() const override { return hasFocus(); }
    void MoveFocusToNextTabItem() override;
    bool ApplicationActive() const override;
    UINT TrackPopupMenu(CMenu* popup, CPoint at) override;
    void PostCommand(ICommandTarget* owner, UINT id) override;
    void OpenUrl(const CString& url) override;
    void PlayFeedbackSound(const CString& name, bool resource, DWORD flags) override;
    void ResizeTo(CSize size) override { resize(size.cx, size.cy); }
    void UpdateTooltip(const CString& text, bool active) override;
    void ShowCursor(const CBitmap* cursor) override;
    CBitmap ParentBackground() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    std::unique_ptr<CButtonST> m_button;
};
