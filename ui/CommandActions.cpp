#include "ui/CommandActions.h"

#include <QAction>

QAction* CommandActions::Action(UINT id, QObject* parent) {
    if (auto it = m_actions.find(id); it != m_actions.end()) return it->second;
    auto* action = new QAction(parent);
    m_actions[id] = action;
    QObject::connect(action, &QObject::destroyed, &m_context, [this, id] { m_actions.erase(id); });
    QObject::connect(action, &QAction::triggered, &m_context, [this, id] {
        m_registry.Dispatch(id);
        Refresh();
    });
    Refresh();
    return action;
}

void CommandActions::Refresh() {
    for (auto& [id, action] : m_actions) {
        const CommandState state = m_registry.Update(id);
        action->setText(QString::fromStdString(state.text.ToUtf8()));
        action->setEnabled(state.enabled);
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
}
