#pragma once
// Binds menu items and buttons to command ids and routes them to an
// ICommandTarget (the application's command registry). Each item carries
// its id (the "pwCommandId" property). A triggered item, or a command sent
// by id, first asks its update handler and is dropped when the handler
// disables it. Update handlers run for a menu's items when it is about to
// show, and for every bound item in one idle pass each time the event loop
// is about to wait (coalesced: only after something woke the loop, and
// never inside another pass).

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <vector>

#include "platform/control/CommandTarget.h"

// Applies what an update handler sets to a QAction or a button.
class CQtCmdUI : public CCmdUI {
public:
    CQtCmdUI(UINT id, QAction* action, QAbstractButton* button) : CCmdUI(id), m_action(action), m_button(button) {}
    void Enable(BOOL on = TRUE) override;
    void SetCheck(int check = 1) override;
    void SetText(const char* text) override;

private:
    QAction* m_action;
    QAbstractButton* m_button;
};

class CommandBinder : public QObject {
public:
    explicit CommandBinder(ICommandTarget* target = nullptr, QObject* parent = nullptr);
    ~CommandBinder() override;

    void SetTarget(ICommandTarget* target) { m_target = target; }
    ICommandTarget* GetTarget() const { return m_target; }

    // The item's id is stored on it; triggering it sends the command.
    void BindAction(QAction* action, UINT id);
    void BindButton(QAbstractButton* button, UINT id);
    // Runs the update handlers of the menu's bound items before it shows.
    void BindMenu(QMenu* menu);

    // The id an item carries, 0 for none.
    static UINT CommandIdOf(const QObject* item);

    // Update handler first; false (not run) when it disables the command
    // or nothing handles it.
    bool SendCommand(UINT id);

    // One pass over every bound item (the idle pass; public for tests).
    void RunIdleUpdate();
    // Follows the GUI thread's event loop (on by default).
    void SetIdleUpdates(bool on);
    int GetIdlePassCount() const { return m_idlePasses; }

    // The state the target gives the id, applied to nothing.
    CCmdUI QueryState(UINT id);

private:
    void UpdateItem(QAction* action, QAbstractButton* button, UINT id);
    void OnAboutToBlock();

    ICommandTarget* m_target;
    std::vector<QPointer<QAction>> m_actions;
    std::vector<QPointer<QAbstractButton>> m_buttons;
    QMetaObject::Connection m_blockConnection;
    QMetaObject::Connection m_awakeConnection;
    bool m_inPass = false;
    bool m_woken = true;
    int m_idlePasses = 0;
};
