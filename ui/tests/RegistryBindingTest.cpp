// Qt actions follow the command registry and dispatch through it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QObject>

#include "ui/CommandActions.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "pw_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *qApp;
}

TEST(CommandActionsTest, ActionsDispatchAndFollowTheUpdateHandlers) {
    App();
    CommandRegistry registry;
    bool open = false;
    int saved = 0, opened = 0;
    registry.Register(CommandLevel::Application, 57603, "&Save Return File", [&] { ++saved; },
                      [&](CommandState& s) { s.enabled = open; });
    registry.Register(CommandLevel::Application, 57601, "&Open Existing Tax Return ...\tCtrl+O", [&] {
        ++opened;
        open = true;
    });
    QObject owner;
    CommandActions actions(registry);
    QAction* save = actions.Action(57603, &owner);
    QAction* openAction = actions.Action(57601, &owner);
    EXPECT_EQ(openAction->text(), "&Open Existing Tax Return ...\tCtrl+O");
    EXPECT_FALSE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(saved, 0) << "a disabled command does nothing";
    openAction->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(save->isEnabled()) << "states refresh after each command";
    save->trigger();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(actions.Action(57603, &owner), save);
}

}  // namespace
