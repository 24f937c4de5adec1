#include "ui/DialogBar.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "controls/QtDraw.h"
#include "controls/core/Image.h"

#include "document/CommandRegistry.h"
#include "platform/qtwin/CommandBinder.h"
#include "platform/qtwin/Dialog.h"

static void InitDialogBarResources() { Q_INIT_RESOURCE(DialogBar); }

// The buttons' icon resources, from the program's images.
static void RegisterDialogBarIcons()
{
    InitDialogBarResources();
    for (const CMyDlgBar::ButtonInfo& info : CMyDlgBar::Buttons()) {
        CBitmap icon;
        if (ResourceStore::Instance().LoadIcon(static_cast<UINT>(info.icon), icon))
            continue;
        const QImage image(QStringLiteral(":/dialogbar/%1").arg(info.icon));
        if (!image.isNull())
            ResourceStore::Instance().AddIcon(static_cast<UINT>(info.icon),
                                              FromQImage(image.convertToFormat(QImage::Format_ARGB32)));
    }
}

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
    RegisterDialogBarIcons();
    SetDlgItemId(this, IDD_DIALOG_BAR);
    setWindowTitle(QStringLiteral("Dialog Bar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The bar is painted in the buttons' face colour, so a flat button is
    // part of the bar until the pointer is over it.
    QPalette bar = palette();
    bar.setColor(QPalette::Window, ToQColor(SysColors::Get(COLOR_BTNFACE)));
    setPalette(bar);
    setAutoFillBackground(true);
}

CMyDlgBar::~CMyDlgBar() = default;

bool CMyDlgBar::Create(CommandRegistry* commands) {
    if (!commands) return false;
    m_target = std::make_unique<EnableOnlyTarget>(*commands);
    m_binder = std::make_unique<CommandBinder>(m_target.get());
    for (const ButtonInfo& info : Buttons()) {
        auto* button = new CButtonSTWidget(this);
        button->setText(QString::fromLatin1(info.caption));
        // Like the toolbar's buttons, a click leaves the focus on the page.
        button->setFocusPolicy(Qt::NoFocus);
        SetDlgItemId(button, static_cast<int>(info.id));
        m_binder->BindButton(button, info.id);
        addWidget(button);
        m_buttons.push_back(button);
    }
    OnInitDialog();
    // The person switch stands apart from the buttons (the frame puts it
    // where a narrow window or a large font cannot push it out of sight).
    m_personSwitch = new QWidget(this);
    m_personSwitch->hide();
    auto* row = new QHBoxLayout(m_personSwitch);
    row->setContentsMargins(8, 0, 4, 0);
    auto* caption = new QLabel(QStringLiteral("Switch To Spouse's Tax Return:"), m_personSwitch);
    row->addWidget(caption);
    m_combo = new QComboBox(m_personSwitch);
    m_combo->setMinimumContentsLength(16);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SetDlgItemId(m_combo, IDC_PERSON_COMBO);
    caption->setBuddy(m_combo);
    row->addWidget(m_combo);
    return true;
}

void CMyDlgBar::OnInitDialog() {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        CButtonST& button = m_buttons[i]->Button();
        button.SetIcon(Buttons()[i].icon, 0);
        button.SetAlign(CButtonST::ST_ALIGN_VERT, TRUE);
        m_buttons[i]->updateGeometry();
    }
}

CButtonSTWidget* CMyDlgBar::GetButton(UINT id) const {
    for (CButtonSTWidget* button : m_buttons)
        if (CommandBinder::CommandIdOf(button) == id) return button;
    return nullptr;
}
