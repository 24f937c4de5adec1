#pragma once
// How menus, toolbar and dialog-bar buttons reach the program's commands
// without the command code knowing any window: a command is a numeric id;
// the window layer asks an ICommandTarget to run it (OnCmdMsg) and, before
// showing a menu and once per idle pass, to state it (OnUpdateCmdUI) on a
// CCmdUI that the window layer then applies to the menu item or button.

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The state of one command as an update handler sets it. The window layer
// derives from it to apply the state to an item; the base only records,
// which is what headless callers and tests need.
class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE) { m_enabled = on != FALSE; m_enableSet = true; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1) { m_check = check; m_checkSet = true; }
    virtual void SetText(const char* text) { m_text = text; m_textSet = true; }

    bool IsEnabled() const { return m_enabled; }
    int GetCheck() const { return m_check; }
    const CString& GetText() const { return m_text; }
    bool WasEnableSet() const { return m_enableSet; }
    bool WasCheckSet() const { return m_checkSet; }
    bool WasTextSet() const { return m_textSet; }

    UINT m_nID;

private:
    bool m_enabled = true;
    int m_check = 0;
    CString m_text;
    bool m_enableSet = false;
    bool m_checkSet = false;
    bool m_textSet = false;
};

class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;
    // Runs the command; false when no handler knows the id.
    virtual bool OnCmdMsg(UINT id) = 0;
    // Lets the command's update handler set `cmdUI` (its id is
    // cmdUI.m_nID); false when there is no update handler for the id, in
    // which case the item is enabled exactly when OnCmdMsg has a handler
    // (HasCommandHandler).
    virtual bool OnUpdateCmdUI(CCmdUI& cmdUI) = 0;
    virtual bool HasCommandHandler(UINT id) const = 0;
};
