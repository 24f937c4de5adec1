#include "platform/qtwin/Modal.h"

#include <QtGlobal>

#include <cstdlib>

namespace {
ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}
}  // namespace

ModalHook SetModalHook(ModalHook hook) {
    ModalHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool HasModalHook() { return static_cast<bool>(Hook()); }

int RunModal(QDialog& dialog) {
    if (Hook()) {
        // A copy: the hook may install another while it runs.
        ModalHook hook = Hook();
        return hook(dialog);
    }
    if (qEnvironmentVariableIsSet("PW_QTEST_NO_MODAL")) {
        qFatal("A modal dialog (\"%s\", %s) was reached without a modal hook",
               qPrintable(dialog.windowTitle()), qPrintable(dialog.objectName()));
    }
    return dialog.exec();
}
