#include "ui/FarmFormSelectDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CFarmFormSelectDlg::CFarmFormSelectDlg(QWidget* parent) : CDialog(IDD, parent) {
    setWindowTitle(QStringLiteral("Farming Activity"));
    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> keys[] = {{IDC_YES, "&Yes"}, {IDC_NO, "&No"}, {IDCANCEL, "&Cancel"}};
    for (const auto& [id, caption] : keys) {
        auto* b = new QPushButton(QString::fromUtf8(caption));
        SetDlgItemId(b, id);
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Were you with CAIS farming program?")));
    layout->addLayout(buttons);
}
