#pragma once
// The program's commands by numeric id. Each of three levels (the main
// window, the document, the application) registers handlers and update
// handlers; a command is looked up in that order and the first level that
// knows it decides. The window layer binds menus, toolbars and buttons to
// Dispatch and Update and holds no command logic of its own.

#include <functional>
#include <map>
#include <vector>

#include "platform/control/CommandTarget.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

struct CommandState {
    bool enabled = false;
    bool checked = false;
    // The row is a toggle and shows a check box; other rows show none.
    bool toggle = false;
    CString text;  // the menu text (may change with the state)
};

enum class CommandLevel { Frame = 0, Document = 1, Application = 2 };

class CommandRegistry : public ICommandTarget {
public:
    using Handler = std::function<void()>;
    // Starts from the registered text, enabled; the handler may change it.
    using UpdateHandler = std::function<void(CommandState& state)>;

    // Registers (or replaces) the command at that level. A command without
    // an update handler is enabled while it has a handler.
    void Register(CommandLevel level, UINT id, const CString& text, Handler handler, UpdateHandler update = {});
    // The same, with the command's text from the program's table of command
    // texts (CommandTexts.h), where the menus read it too.
    void Register(CommandLevel level, UINT id, Handler handler, UpdateHandler update = {});
    // Forgets every command of a level (a window or document going away).
    void ClearLevel(CommandLevel level);
    // Forgets one command of a level.
    void Unregister(CommandLevel level, UINT id);

    // The state the first level that knows the command gives it; unknown
    // commands are disabled with an empty text.
    CommandState Update(UINT id) const;
    // Runs the command's handler unless its update disables it (a command
    // sent by a start-page link or a stale button is dropped then).
    // True when a handler ran.
    bool Dispatch(UINT id) const;
    bool IsKnown(UINT id) const;
    // Every registered id, each once, in ascending order.
    std::vector<UINT> Ids() const;

    // The window layer's command binding (CommandBinder) reaches the
    // registry through these: OnCmdMsg runs the first handler of the id
    // (the binder has asked the update handler already); OnUpdateCmdUI
    // applies Update's state when the id has an update handler.
    bool OnCmdMsg(UINT id) override;
    bool OnUpdateCmdUI(CCmdUI& cmdUI) override;
    bool HasCommandHandler(UINT id) const override;

private:
    struct Entry {
        CString text;
        Handler handler;
        UpdateHandler update;
    };
    const Entry* Find(UINT id) const;
    std::map<UINT, Entry> m_levels[3];
};
