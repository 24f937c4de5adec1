#include <QApplication>
#include <QMainWindow>

#include "ui/SendTaxReturnDlg.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSendTaxReturnDialog();
    QMainWindow window;
    window.setWindowTitle("Pennywhistle 2019");
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
