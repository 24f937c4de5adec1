#include <QApplication>
#include <QMainWindow>

#include "platform/qtwin/QtPromptHandler.h"
#include "platform/qtwin/Requests.h"
#include "ui/ManageFormsDlg.h"
#include "ui/SendTaxReturnDlg.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSendTaxReturnDialog();
    QMainWindow window;
    window.setWindowTitle("Pennywhistle 2019");
    window.resize(1024, 720);
    InstallManageFormsDialog(&window);
    // Every message box and file chooser of the program goes through here.
    QtPromptHandler prompts(&window);
    ScopedPromptHandler promptScope(prompts);
    pw_control_pMainWnd = &window;
    window.show();
    return app.exec();
}
