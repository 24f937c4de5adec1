#include "platform/qtwin/GrabPng.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

bool GrabPng(QWidget* widget, const QString& name, QString* path) {
    if (!widget) return false;
    if (!widget->isVisible()) widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    if (image.isNull() || image.width() == 0 || image.height() == 0) return false;
    const QRgb first = image.pixel(0, 0);
    bool blank = true;
    for (int y = 0; y < image.height() && blank; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) {
                blank = false;
                break;
            }
    if (blank) return false;
    QString folder = qEnvironmentVariable("PW_SNAPSHOT_DIR");
    if (folder.isEmpty()) folder = QStringLiteral("snapshots");
    if (!QDir().mkpath(folder)) return false;
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(file, "PNG")) return false;
    if (path) *path = file;
    return true;
}
