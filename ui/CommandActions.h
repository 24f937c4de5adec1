#pragma once
// Binds Qt actions (menu items, toolbar buttons, shortcuts) to the
// command registry: triggering an action dispatches its id, and Refresh
// brings every action's enabled, checked and text state from the
// registry's update handlers (call it when a menu is about to show and
// after each command).

#include <QObject>
#include <map>

#include "document/CommandRegistry.h"

class QAction;

class CommandActions {
public:
    explicit CommandActions(CommandRegistry& registry) : m_registry(registry) {}
    // The action of the command (made on first use, owned by parent).
    QAction* Action(UINT id, QObject* parent);
    void Refresh();

private:
    CommandRegistry& m_registry;
    std::map<UINT, QAction*> m_actions;
    // Receiver of the actions' signals: its end cuts them off, so actions
    // that outlive this object call nothing.
    QObject m_context;
};
