// The T183's page: the representation, Express NOA and CRA-contact answers
// typed on it are what the ZEDEV request carries.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "model/TaxDataYear2004.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/QtTestMain.h"
#include "platform/qtwin/VisualFramework.h"
#include "ui/GenericFormView.h"
#include "ui/PageArea.h"
#include "zedev/ZedevReturnClient.h"

namespace {

void TypeAndLeave(QWidget* editor, const QString& text, QWidget* elsewhere) {
    editor->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
    QTest::keyClicks(editor, text);
    elsewhere->setFocus();
    QApplication::processEvents();
}

void Choose(QWidget* editor, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(editor);
    QVERIFY(combo);
    const int index = combo->findText(text);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace

class T183PageTest : public QObject {
    Q_OBJECT

private slots:
    void typedAnswersReachTheRequestKeys() {
        RegisterFormPageViews();
        CTaxDataYear2004 ret;
        ret.Taxpayer().SetProvinceValue(9);
        STRUCT_FORM_ITEM* t183 = ret.InsertForm(kFormT183, ret.NewId(), 0, false);
        QVERIFY(t183 && t183->form);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        auto* view = dynamic_cast<CGenericFormView*>(CreateViewByName("TaxForm_T183New_tab1", &window));
        QVERIFY(view);
        layout->addWidget(view);
        window.resize(900, 1100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        view->SetProvince(9);
        view->SetData(t183->form);
        QVERIFY(view->Headings().contains("Representation, Express NOA and CRA contact"));

        Choose(view->EditorOf("PreparerRepresents"), "Yes");
        TypeAndLeave(view->EditorOf("FilerExpiry"), "2021-04-30", elsewhere);
        Choose(view->EditorOf("ExpressNOA"), "Yes");
        TypeAndLeave(view->EditorOf("Contact1"), "1", elsewhere);
        TypeAndLeave(view->EditorOf("Contact2"), "0", elsewhere);
        view->RefreshFromData();
        QApplication::processEvents();
        QVERIFY(GrabPng(view, QStringLiteral("t183_page")));

        TemplateKeyMap keys;
        AddEfilerTemplateKeys(ret.Current(), "pw", "X1234", false, keys);
        QCOMPARE(keys["preparerRepresent"], std::string("1"));
        QCOMPARE(keys["preparerRepresentExpDate"], std::string("2021-04-30"));
        QCOMPARE(keys["ENOAFlag"], std::string("1"));
        QCOMPARE(keys["precntctcode"], std::string("3"));
        QCOMPARE(keys["postcntctcode"], std::string("2"));

        // "No" takes the representation back: no date is sent either.
        Choose(view->EditorOf("PreparerRepresents"), "No");
        TemplateKeyMap after;
        AddEfilerTemplateKeys(ret.Current(), "pw", "X1234", false, after);
        QCOMPARE(after.count("preparerRepresent"), size_t(0));
        QCOMPARE(after.count("preparerRepresentExpDate"), size_t(0));
    }
};

PW_QTEST_MAIN(T183PageTest)
#include "T183PageTest.moc"
