#include "ui/DialogBar.h"

#include <QIcon>
#include <QWidget>

#include "document/CommandRegistry.h"
#include "platform/qtwin/CommandBinder.h"
#include "platform/qtwin/Dialog.h"

static void InitDialogBarResources() { Q_INIT_RESOURCE(DialogBar); }

// The registry as the buttons see it: commands run as from a menu, but an
// update handler only enables or disables a button (its caption and its
// push-button look stay).
class CMyDlgBar::EnableOnlyTarget : public ICommandTarget {
public:
    explicit EnableOnlyTarget(CommandRegistry& commands) : m_commands(commands) {}
    bool OnCmdMsg(UINT id) override { return m_commands.OnCmdMsg(id); }
    bool OnUpdateCmdUI(CCmdUI& ui) override {
        if (!m_commands.IsKnown(ui.m_nID)) return false;
        ui.Enable(m_commands.Update(ui.m_nID).enabled);
        return true;
    }
    bool HasCommandHandler(UINT id) const override { return m_commands.HasCommandHandler(id); }

private:
    CommandRegistry& m_commands;
};

const std::vector<CMyDlgBar::ButtonInfo>& CMyDlgBar::Buttons() {
    static const std::vector<ButtonInfo> buttons = {
        {32777, "New Return", 1442}, {57601, "Open Return", 1443}, {57603, "Save Now", 1441},
        {32776, "Close", 1482},      {32815, "Maximize", 1437},    {32780, "+/- Forms", 1445},
        {32781, "Validate", 1438},   {32778, "Netfile", 1444},     {32840, "Pdf for print", 1440},
    };
    return buttons;
}

CMyDlgBar::CMyDlgBar(QWidget* parent) : QToolBar(parent) {
    InitDialogBarResources();
    SetDlgItemId(this, IDD_DIALOG_BAR);
    setWindowTitle(QStringLiteral("Dialog Bar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setContextMenuPolicy(Qt::PreventContextMenu);
}

CMyDlgBar::~CMyDlgBar() = default;

bool CMyDlgBar::Create(CommandRegistry* commands) {
    if (!commands) return false;
    m_target = std::make_unique<EnableOnlyTarget>(*commands);
    m_binder = std::make_unique<CommandBinder>(m_target.get());
    for (const ButtonInfo& info : Buttons()) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromLatin1(info.caption));
        button->setIcon(QIcon(QStringLiteral(":/dialogbar/%1").arg(info.icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(iconSize());
        button->setAutoRaise(true);
        SetDlgItemId(button, static_cast<int>(info.id));
        m_binder->BindButton(button, info.id);
        addWidget(button);
        m_buttons.push_back(button);
    }
    addSeparator();
    auto* caption = new QLabel(QStringLiteral("Switch To Spouse's Tax Return:"), this);
    caption->setContentsMargins(8, 0, 4, 0);
    addWidget(caption);
    m_combo = new QComboBox(this);
    m_combo->setMinimumContentsLength(16);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SetDlgItemId(m_combo, IDC_PERSON_COMBO);
    addWidget(m_combo);
    return true;
}

QToolButton* CMyDlgBar::GetButton(UINT id) const {
    for (QToolButton* button : m_buttons)
        if (CommandBinder::CommandIdOf(button) == id) return button;
    return nullptr;
}
