#pragma once
// The strip along the top of the main window: nine owner-drawn command
// buttons (icon centred above the caption, highlighted under the pointer)
// and the taxpayer/spouse list (control 1855).
// Buttons reach their commands through the command registry like the
// menu items of the same ids; they take only the enabled state from the
// update handlers, never a menu text.

#include <QComboBox>
#include <QLabel>
#include <QToolBar>

#include <memory>
#include <vector>

#include "controls/ButtonSTWidget.h"
#include "platform/control/CommandTarget.h"
#include "platform/mfc/Types.h"

class CommandBinder;
class CommandRegistry;

constexpr UINT IDD_DIALOG_BAR = 1418;
constexpr int IDC_PERSON_COMBO = 1855;

class CMyDlgBar : public QToolBar {
public:
    struct ButtonInfo {
        UINT id;
        const char* caption;
        int icon;
    };
    // The buttons from left to right.
    static const std::vector<ButtonInfo>& Buttons();

    explicit CMyDlgBar(QWidget* parent = nullptr);
    ~CMyDlgBar() override;
    // Makes the buttons and the person list; the buttons send through the
    // registry. False when there is no registry.
    bool Create(CommandRegistry* commands);

    CButtonSTWidget* GetButton(UINT id) const;
    QComboBox* GetPersonCombo() const { return m_combo; }
    // The caption and the person list, made hidden for the frame to place.
    QWidget* GetPersonSwitch() const { return m_personSwitch; }
    CommandBinder* GetBinder() const { return m_binder.get(); }

private:
    class EnableOnlyTarget;
    std::unique_ptr<EnableOnlyTarget> m_target;
    std::unique_ptr<CommandBinder> m_binder;
    // Gives each button its icon, drawn above the caption.
    void OnInitDialog();
    std::vector<CButtonSTWidget*> m_buttons;
    QComboBox* m_combo = nullptr;
    QWidget* m_personSwitch = nullptr;
};
