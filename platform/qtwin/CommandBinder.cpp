#include "platform/qtwin/CommandBinder.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <QVariant>

namespace {
constexpr const char* kIdProperty = "pwCommandId";

QString ToQt(const char* cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252 ? cp1252 : "")); }
}  // namespace

void CQtCmdUI::Enable(BOOL on) {
    CCmdUI::Enable(on);
    if (m_action && m_action->isEnabled() != (on != FALSE)) m_action->setEnabled(on != FALSE);
    if (m_button && m_button->isEnabled() != (on != FALSE)) m_button->setEnabled(on != FALSE);
}

void CQtCmdUI::SetCheck(int check) {
    CCmdUI::SetCheck(check);
    if (m_action) {
        m_action->setCheckable(true);
        if (m_action->isChecked() != (check != 0)) m_action->setChecked(check != 0);
    }
    if (m_button) {
        m_button->setCheckable(true);
        if (m_button->isChecked() != (check != 0)) m_button->setChecked(check != 0);
    }
}

void CQtCmdUI::SetText(const char* text) {
    CCmdUI::SetText(text);
    const QString value = ToQt(text);
    if (m_action && m_action->text() != value) m_action->setText(value);
    if (m_button && m_button->text() != value) m_button->setText(value);
}

CommandBinder::CommandBinder(ICommandTarget* target, QObject* parent) : QObject(parent), m_target(target) {
    SetIdleUpdates(true);
}

CommandBinder::~CommandBinder() { SetIdleUpdates(false); }

void CommandBinder::SetIdleUpdates(bool on) {
    QObject::disconnect(m_blockConnection);
    QObject::disconnect(m_awakeConnection);
    if (!on) return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!dispatcher) return;
    m_blockConnection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { OnAboutToBlock(); });
    m_awakeConnection = connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { m_woken = true; });
}

void CommandBinder::OnAboutToBlock() {
    // Only after the loop did something since the last pass: a pass that
    // changes nothing does not wake the loop, so an idle program stays idle.
    if (!m_woken || m_inPass) return;
    RunIdleUpdate();
}

void CommandBinder::BindAction(QAction* action, UINT id) {
    if (!action) return;
    action->setProperty(kIdProperty, QVariant::fromValue<uint>(id));
    m_actions.emplace_back(action);
    connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
}

void CommandBinder::BindButton(QAbstractButton* button, UINT id) {
    if (!button) return;
    button->setProperty(kIdProperty, QVariant::fromValue<uint>(id));
    m_buttons.emplace_back(button);
    connect(button, &QAbstractButton::clicked, this, [this, id] { SendCommand(id); });
}

void CommandBinder::BindMenu(QMenu* menu) {
    if (!menu) return;
    QPointer<QMenu> guarded(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, guarded] {
        if (!guarded) return;
        for (QAction* action : guarded->actions()) {
            const UINT id = CommandIdOf(action);
            if (id != 0) UpdateItem(action, nullptr, id);
        }
    });
}

UINT CommandBinder::CommandIdOf(const QObject* item) {
    if (!item) return 0;
    const QVariant v = item->property(kIdProperty);
    return v.isValid() ? v.toUInt() : 0;
}

CCmdUI CommandBinder::QueryState(UINT id) {
    CCmdUI state(id);
    if (!m_target) {
        state.Enable(FALSE);
        return state;
    }
    if (!m_target->OnUpdateCmdUI(state) || !state.WasEnableSet()) {
        if (!state.WasEnableSet()) state.Enable(m_target->HasCommandHandler(id) ? TRUE : FALSE);
    }
    return state;
}

void CommandBinder::UpdateItem(QAction* action, QAbstractButton* button, UINT id) {
    CQtCmdUI ui(id, action, button);
    if (!m_target) {
        ui.Enable(FALSE);
        return;
    }
    const bool handled = m_target->OnUpdateCmdUI(ui);
    if (!handled || !ui.WasEnableSet()) ui.Enable(m_target->HasCommandHandler(id) ? TRUE : FALSE);
}

bool CommandBinder::SendCommand(UINT id) {
    if (!m_target) return false;
    if (!QueryState(id).IsEnabled()) return false;
    return m_target->OnCmdMsg(id);
}

void CommandBinder::RunIdleUpdate() {
    if (m_inPass) return;
    m_inPass = true;
    m_woken = false;
    ++m_idlePasses;
    // Copies: an update handler may bind or destroy items.
    const auto actions = m_actions;
    const auto buttons = m_buttons;
    for (const QPointer<QAction>& action : actions)
        if (action) UpdateItem(action, nullptr, CommandIdOf(action));
    for (const QPointer<QAbstractButton>& button : buttons)
        if (button) UpdateItem(nullptr, button, CommandIdOf(button));
    m_inPass = false;
    // Forget items that are gone.
    std::erase_if(m_actions, [](const QPointer<QAction>& a) { return a.isNull(); });
    std::erase_if(m_buttons, [](const QPointer<QAbstractButton>& b) { return b.isNull(); });
}
