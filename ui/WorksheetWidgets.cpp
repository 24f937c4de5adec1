#include "ui/WorksheetWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"

namespace worksheet_ui {

QString Dollars(double amount) { return QString::asprintf("$%.2f", amount); }

QSlider* MakeSlider(int id) {
    auto* slider = new QSlider(Qt::Horizontal);
    SetDlgItemId(slider, id);
    slider->setTracking(false);
    slider->setMinimumWidth(160);
    return slider;
}

void SetSlider(QSlider* slider, int minimum, int maximum, int position) {
    const QSignalBlocker quiet(slider);
    slider->setRange(minimum, std::max(minimum, maximum));
    slider->setValue(position);
    slider->setPageStep(std::max(1, (maximum - minimum) / 20));
}

QWidget* MakeAmountEdit(int id, const QString& fieldName, bool readOnly) {
    auto* edit = new CNormalFloatEdit;
    SetDlgItemId(edit, id);
    edit->setProperty("pwFieldName", fieldName);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(readOnly);
    edit->setMaximumWidth(110);
    return edit;
}

QLabel* MakeLabel(int id, const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (id > 0) SetDlgItemId(label, id);
    return label;
}

QLabel* MakeHeader(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold"));
    return l;
}

QPushButton* MakeButton(int id, const QString& text) {
    auto* b = new QPushButton(text);
    SetDlgItemId(b, id);
    b->setAutoDefault(false);
    return b;
}

QGroupBox* MakeResultGroup(const QString& title, const int (&ids)[6], int textWidth) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < 3; ++i) {
        QLabel* name = MakeLabel(ids[2 * i]);
        QLabel* text = MakeLabel(ids[2 * i + 1]);
        text->setWordWrap(true);
        text->setMinimumWidth(textWidth);
        grid->addWidget(name, i, 0, Qt::AlignTop);
        grid->addWidget(text, i, 1);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

}  // namespace worksheet_ui
