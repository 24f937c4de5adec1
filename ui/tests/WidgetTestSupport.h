#pragma once
// Shared by the window tests: controls found by their id, text typed into
// an edit, a label's text, and the event loop run as the program runs it.

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtGlobal>

#include <QStringList>

#include <functional>

#include "platform/qtwin/Dialog.h"
#include "ui/PrintDialogsQt.h"

// The control `id` under `parent`; the test stops when it is missing.
template <class W = QWidget>
W* Item(QWidget* parent, int id) {
    auto* w = dynamic_cast<W*>(FindDlgItem(parent, id));
    if (!w) qFatal("no control %d", id);
    return w;
}

inline void Type(QWidget* parent, int id, const char* text) {
    Item<QLineEdit>(parent, id)->setText(QString::fromUtf8(text));
}

inline QString LabelText(QWidget* parent, int id) {
    auto* label = qobject_cast<QLabel*>(FindDlgItem(parent, id));
    return label ? label->text() : QStringLiteral("<none>");
}

// Runs the event loop as the program does (it waits for events, so the
// idle pass runs), for `ms` milliseconds.
inline void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The desktop's PDF viewer stood in for while it lives: the result window
// names `name` and the files it was asked to open are kept; nothing starts.
struct ScopedPdfViewer {
    QStringList opened;
    explicit ScopedPdfViewer(const QString& name = QStringLiteral("Document Viewer"))
        : m_name(DesktopPdfViewer::NameFinder()), m_open(DesktopPdfViewer::Opener()) {
        DesktopPdfViewer::NameFinder() = [name] { return name; };
        DesktopPdfViewer::Opener() = [this](const QString& path) {
            opened << path;
            return true;
        };
    }
    ~ScopedPdfViewer() {
        DesktopPdfViewer::NameFinder() = m_name;
        DesktopPdfViewer::Opener() = m_open;
    }
    ScopedPdfViewer(const ScopedPdfViewer&) = delete;
    ScopedPdfViewer& operator=(const ScopedPdfViewer&) = delete;

private:
    std::function<QString()> m_name;
    std::function<bool(const QString&)> m_open;
};
