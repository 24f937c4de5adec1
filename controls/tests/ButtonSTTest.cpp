// The owner-drawn button's window: hover from real mouse events, clicks
// (a double click counts twice), focus on disabling, the drop-down menu
// painted pressed and choosing a command, and snapshots of a button row
// and a menu.

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "controls/BCMenuPopup.h"
#include "controls/ButtonSTWidget.h"
#include "controls/QtDraw.h"
#include "controls/core/ShadeButtonST.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/QtTestMain.h"

namespace {

struct RecordingTarget : ICommandTarget {
    std::vector<UINT> ran;
    bool OnCmdMsg(UINT id) override
    {
        ran.push_back(id);
        return true;
    }
    bool OnUpdateCmdUI(CCmdUI&) override { return false; }
    bool HasCommandHandler(UINT) const override { return true; }
};

// An icon: a dark frame around a coloured square, transparent corners.
CBitmap TestIcon(COLORREF fill)
{
    CBitmap icon(24, 24, fill);
    for (int i = 0; i < 24; ++i) {
        icon.SetPixel(i, 0, RGB(0, 0, 0));
        icon.SetPixel(i, 23, RGB(0, 0, 0));
        icon.SetPixel(0, i, RGB(0, 0, 0));
        icon.SetPixel(23, i, RGB(0, 0, 0));
    }
    icon.SetTransparent(0, 0, true);
    return icon;
}

std::vector<unsigned char> MenuTemplate()
{
    std::vector<unsigned char> t{0, 0, 0, 0};
    auto word = [&](unsigned v) { t.push_back(v & 255), t.push_back(v >> 8 & 255); };
    auto text = [&](const char* s) {
        for (; *s; ++s)
            word(static_cast<unsigned char>(*s));
        word(0);
    };
    word(MF_POPUP | MF_END), text("Print");
    word(0), word(501), text("&Preview\tCtrl+P");
    word(0), word(0), text("");
    word(MF_CHECKED), word(502), text("&Draft copy");
    word(MF_GRAYED), word(503), text("&Send to printer");
    word(MF_END), word(504), text("Print &all");
    return t;
}

} // namespace

class ButtonSTTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SysColors::Install({}); }

    void hoverFollowsThePointerAndPaintsTheRaisedFrame()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto* button = new CButtonSTWidget(&parent);
        button->setText("Validate");
        button->setGeometry(10, 10, 90, 60);
        CBitmap icon = TestIcon(RGB(0, 160, 0));
        button->Button().SetIcon(&icon, nullptr);
        button->Button().SetAlign(CButtonST::ST_ALIGN_VERT);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QVERIFY(!button->Button().IsHovered());
        QImage before = button->grab().toImage();
        QCOMPARE(before.pixelColor(0, 0), ToQColor(SysColors::Get(COLOR_BTNFACE))); // flat: no frame

        QTest::mouseMove(button, QPoint(40, 30));
        QTRY_VERIFY(button->Button().IsHovered());
        const QImage hovered = button->grab().toImage();
        QCOMPARE(hovered.pixelColor(5, 0), ToQColor(SysColors::Get(COLOR_BTNHIGHLIGHT)));
        QCOMPARE(hovered.pixelColor(5, 59), ToQColor(SysColors::Get(COLOR_BTNSHADOW)));

        QTest::mouseMove(&parent, QPoint(150, 90));
        QTRY_VERIFY(!button->Button().IsHovered());
    }

    void doubleClickCountsAsTwoClicks()
    {
        CButtonSTWidget button;
        button.resize(80, 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicks(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(clicks.count(), 2);
    }

    void disablingMovesTheFocusOnOrToTheParent()
    {
        QWidget parent;
        parent.setFocusPolicy(Qt::StrongFocus);
        auto* layout = new QHBoxLayout(&parent);
        auto* first = new CButtonSTWidget(&parent);
        auto* second = new CButtonSTWidget(&parent);
        layout->addWidget(first);
        layout->addWidget(second);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        parent.activateWindow();
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        first->setEnabled(false);
        QTRY_VERIFY(second->hasFocus());
        second->setEnabled(false);
        QTRY_VERIFY(parent.hasFocus());
    }

    void dropDownMenuPaintsPressedAndRunsTheChoice()
    {
        ResourceStore::Instance().AddData(RT_MENU, 7101, MenuTemplate());
        RecordingTarget owner;
        CButtonSTWidget button;
        button.setText("Print");
        button.resize(90, 40);
        QCOMPARE(button.Button().AttachMenu(7101, &owner, TRUE), 0u);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        // Closed without a choice: nothing runs.
        bool pressedWhileOpen = false;
        QTimer::singleShot(50, [&] {
            pressedWhileOpen = button.Button().IsMenuDisplayed();
            QVERIFY(BCMenuPopup::Active());
            QTest::keyClick(BCMenuPopup::Active(), Qt::Key_Escape);
        });
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(pressedWhileOpen);
        QVERIFY(!button.Button().IsMenuDisplayed());
        QCoreApplication::processEvents();
        QVERIFY(owner.ran.empty());

        // A mnemonic chooses the item; the command reaches the owner after the click.
        QTimer::singleShot(50, [&] { QTest::keyClick(BCMenuPopup::Active(), Qt::Key_A); });
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(owner.ran, std::vector<UINT>{504});

        // A disabled item cannot be chosen; arrows skip the separator.
        QTimer::singleShot(50, [&] {
            BCMenuPopup* popup = BCMenuPopup::Active();
            QTest::keyClick(popup, Qt::Key_S); // grayed: selected, but the menu stays open
            QCOMPARE(popup->SelectedPosition(), 3);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QCOMPARE(popup->SelectedPosition(), 2); // 4, 0, then past the separator
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(owner.ran, (std::vector<UINT>{504, 502}));
        ResourceStore::Instance().RemoveData(RT_MENU, 7101);
    }

    void snapshotsOfButtonsAndMenus()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        QPalette pal = row.palette();
        pal.setColor(QPalette::Window, ToQColor(SysColors::Get(COLOR_BTNFACE)));
        row.setPalette(pal);
        auto* layout = new QHBoxLayout(&row);
        const char* captions[] = {"Normal", "Hovered", "Disabled", "Not flat"};
        std::vector<CButtonSTWidget*> buttons;
        for (int i = 0; i < 4; ++i) {
            auto* b = new CButtonSTWidget(&row);
            b->setText(captions[i]);
            CBitmap icon = TestIcon(i == 1 ? RGB(200, 0, 0) : RGB(0, 120, 200));
            b->Button().SetIcon(&icon, nullptr);
            b->Button().SetAlign(CButtonST::ST_ALIGN_VERT);
            layout->addWidget(b);
            buttons.push_back(b);
        }
        buttons[2]->setEnabled(false);
        buttons[3]->Button().SetFlatStyle(FALSE);
        auto* shaded = new CButtonSTWidget(&row, BS_PUSHBUTTON, std::make_unique<CShadeButtonST>());
        shaded->setText("Shaded");
        shaded->setFixedSize(90, 50);
        layout->addWidget(shaded);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        static_cast<CShadeButtonST&>(shaded->Button()).BuildShading(CShadeButtonST::SHS_SOFTBUMP, 8, 20);
        buttons[1]->Button().OnMouseMove(true, false);
        QVERIFY(GrabPng(&row, "owner_drawn_buttons"));

        ResourceStore::Instance().AddData(RT_MENU, 7102, MenuTemplate());
        for (int style : {0, 1}) {
            BCMenu menu;
            BCMenu::SetDrawStyle(style);
            QVERIFY(menu.LoadMenu(7102));
            BCMenuPopup popup(menu.GetSubMenu(0));
            popup.Select(0);
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            QVERIFY(GrabPng(&popup, style ? "owner_drawn_menu_xp" : "owner_drawn_menu_classic"));
            popup.hide();
        }
        ResourceStore::Instance().RemoveData(RT_MENU, 7102);
    }
};

PW_QTEST_MAIN(ButtonSTTest)
#include "ButtonSTTest.moc"
