// The application's command registry behind the window layer's binder:
// menu items dispatch through it and follow its update handlers.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "document/CommandRegistry.h"
#include "platform/qtwin/CommandBinder.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "pw_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *qApp;
}

TEST(RegistryBindingTest, ActionsDispatchThroughTheRegistryAndFollowItsUpdateHandlers) {
    App();
    CommandRegistry registry;
    bool open = false;
    int saved = 0, opened = 0;
    registry.Register(CommandLevel::Application, 57603, "&Save Return File", [&] { ++saved; },
                      [&](CommandState& s) { s.enabled = open; });
    registry.Register(
        CommandLevel::Application, 57601, "&Open Existing Tax Return ...\tCtrl+O",
        [&] {
            ++opened;
            open = true;
        },
        [](CommandState& s) { s.enabled = true; });
    CommandBinder binder(&registry);
    binder.SetIdleUpdates(false);
    QAction save, openAction;
    binder.BindAction(&save, 57603);
    binder.BindAction(&openAction, 57601);
    binder.RunIdleUpdate();
    EXPECT_EQ(openAction.text(), "&Open Existing Tax Return ...\tCtrl+O");
    EXPECT_FALSE(save.isEnabled());

    EXPECT_FALSE(binder.SendCommand(57603)) << "a disabled command is dropped";
    EXPECT_EQ(saved, 0);
    openAction.trigger();
    EXPECT_EQ(opened, 1);
    binder.RunIdleUpdate();
    EXPECT_TRUE(save.isEnabled()) << "the idle pass brings the new state";
    save.trigger();
    EXPECT_EQ(saved, 1);
}

}  // namespace
