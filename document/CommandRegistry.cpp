#include "document/CommandRegistry.h"

#include "document/CommandTexts.h"

void CommandRegistry::Register(CommandLevel level, UINT id, const CString& text, Handler handler,
                               UpdateHandler update) {
    m_levels[static_cast<int>(level)][id] = Entry{text, std::move(handler), std::move(update)};
}

void CommandRegistry::ClearLevel(CommandLevel level) { m_levels[static_cast<int>(level)].clear(); }

void CommandRegistry::Unregister(CommandLevel level, UINT id) { m_levels[static_cast<int>(level)].erase(id); }

const CommandRegistry::Entry* CommandRegistry::Find(UINT id) const {
    for (const auto& level : m_levels) {
        auto it = level.find(id);
        if (it != level.end()) return &it->second;
    }
    return nullptr;
}

bool CommandRegistry::IsKnown(UINT id) const { return Find(id) != nullptr; }

std::vector<UINT> CommandRegistry::Ids() const {
    std::map<UINT, bool> all;
    for (const auto& level : m_levels)
        for (const auto& [id, entry] : level) all[id] = true;
    std::vector<UINT> ids;
    for (const auto& [id, unused] : all) ids.push_back(id);
    return ids;
}

CommandState CommandRegistry::Update(UINT id) const {
    CommandState state;
    const Entry* e = Find(id);
    if (!e) return state;
    state.text = e->text;
    state.enabled = static_cast<bool>(e->handler);
    if (e->update) e->update(state);
    return state;
}

bool CommandRegistry::Dispatch(UINT id) const {
    const Entry* e = Find(id);
    if (!e || !e->handler || !Update(id).enabled) return false;
    // A copy: the handler may replace its own registration.
    Handler run = e->handler;
    run();
    return true;
}

bool CommandRegistry::OnCmdMsg(UINT id) {
    const Entry* e = Find(id);
    if (!e || !e->handler) return false;
    Handler run = e->handler;
    run();
    return true;
}

bool CommandRegistry::OnUpdateCmdUI(CCmdUI& cmdUI) {
    const Entry* e = Find(cmdUI.m_nID);
    if (!e || !e->update) return false;
    const CommandState state = Update(cmdUI.m_nID);
    cmdUI.Enable(state.enabled);
    // Only a toggle gets a check box (a check set on any row would make it one).
    if (state.toggle || state.checked) cmdUI.SetCheck(state.checked ? 1 : 0);
    cmdUI.SetText(state.text.c_str());
    return true;
}

bool CommandRegistry::HasCommandHandler(UINT id) const {
    const Entry* e = Find(id);
    return e && e->handler;
}

void CommandRegistry::Register(CommandLevel level, UINT id, Handler handler, UpdateHandler update) {
    Register(level, id, CommandTextOf(id), std::move(handler), std::move(update));
}
