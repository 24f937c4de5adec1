#pragma once
// Every modal dialog of the window layer runs through RunModal, so tests
// can drive dialogs without an event loop of their own: a modal hook
// replaces exec. Under the Qt test runner (PW_QTEST_NO_MODAL set) a modal
// dialog reached without a hook stops the test with a failure instead of
// waiting for a click that never comes.

#include <QDialog>

#include <functional>

// Gets the dialog (not yet shown) and answers its result.
using ModalHook = std::function<int(QDialog&)>;

// Installs a hook (empty: none) and answers the one it replaces.
ModalHook SetModalHook(ModalHook hook);
bool HasModalHook();

class ScopedModalHook {
public:
    explicit ScopedModalHook(ModalHook hook) : m_previous(SetModalHook(std::move(hook))) {}
    ~ScopedModalHook() { SetModalHook(std::move(m_previous)); }
    ScopedModalHook(const ScopedModalHook&) = delete;
    ScopedModalHook& operator=(const ScopedModalHook&) = delete;

private:
    ModalHook m_previous;
};

// The hook's answer, or exec(). Without a hook under the test runner:
// a fatal failure naming the dialog.
int RunModal(QDialog& dialog);
