// The dialog bar: nine owner-drawn buttons with their icons above their
// captions, each running its command through the registry like the menu
// row of the same id, disabled with its update handler.

#include <QtTest>

#include "controls/QtDraw.h"
#include "document/CommandRegistry.h"
#include "platform/qtwin/CommandBinder.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/DialogBar.h"

class DialogBarTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SysColors::Install({}); }

    void buttonsShowTheirIconsAndRunTheirCommands()
    {
        CommandRegistry commands;
        std::vector<UINT> ran;
        bool validateEnabled = false;
        for (const CMyDlgBar::ButtonInfo& info : CMyDlgBar::Buttons())
            commands.Register(CommandLevel::Application, info.id, "", [&ran, id = info.id] { ran.push_back(id); });
        commands.Register(CommandLevel::Application, 32781, "", [&ran] { ran.push_back(32781); },
                          [&validateEnabled](CommandState& s) { s.enabled = validateEnabled; });
        CMyDlgBar bar;
        QVERIFY(bar.Create(&commands));
        bar.resize(900, 70);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.GetBinder()->RunIdleUpdate();

        for (const CMyDlgBar::ButtonInfo& info : CMyDlgBar::Buttons()) {
            CButtonSTWidget* button = bar.GetButton(info.id);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromLatin1(info.caption));
            QCOMPARE(button->Button().GetAlign(), BYTE(CButtonST::ST_ALIGN_VERT));
            CBitmap expected;
            QVERIFY(ResourceStore::Instance().LoadIcon(static_cast<UINT>(info.icon), expected));
            QVERIFY(button->Button().IconImage(0));
            QVERIFY(*button->Button().IconImage(0) == expected);
            QVERIFY(!button->Button().IconImage(1)); // one icon for every state
            // The icon sits centred above the caption, three pixels from the top.
            const CRect client = button->ClientRect();
            CRect caption = client;
            const CRect at = button->Button().PlaceImage(true, client, &caption, false, 32, 32);
            QCOMPARE(at.top, 3);
            QCOMPARE(at.left, (client.Width() - 32) / 2);
            QVERIFY(caption.top == 32);
        }
        // A click runs the button's command; a disabled one runs nothing.
        QTest::mouseClick(bar.GetButton(32815), Qt::LeftButton);
        QTRY_COMPARE(ran, std::vector<UINT>{32815});
        QVERIFY(!bar.GetButton(32781)->isEnabled());
        QTest::mouseClick(bar.GetButton(32781), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(ran, std::vector<UINT>{32815});
        validateEnabled = true;
        bar.GetBinder()->RunIdleUpdate();
        QTest::mouseClick(bar.GetButton(32781), Qt::LeftButton);
        QTRY_COMPARE(ran, (std::vector<UINT>{32815, 32781}));

        // The pointer over a button raises it; the one it left is flat again.
        QTest::mouseMove(bar.GetButton(32777), QPoint(20, 20));
        QTRY_VERIFY(bar.GetButton(32777)->Button().IsHovered());
        QTest::mouseMove(bar.GetButton(57601), QPoint(20, 20));
        QTRY_VERIFY(bar.GetButton(57601)->Button().IsHovered());
        for (const CMyDlgBar::ButtonInfo& info : CMyDlgBar::Buttons())
            if (info.id != 57601)
                QVERIFY2(!bar.GetButton(info.id)->Button().IsHovered(), info.caption);
        QVERIFY(GrabPng(&bar, "dialog_bar_hover_open"));
    }
};

PW_QTEST_MAIN(DialogBarTest)
#include "DialogBarTest.moc"
