#pragma once
// Snapshots of windows for review: the widget is drawn into
// <snapshot folder>/<name>.png (PW_SNAPSHOT_DIR, which the Qt test runner
// sets to build/snapshots; else "snapshots" in the working folder).

#include <QString>
#include <QWidget>

// False when the picture is blank (a single colour: nothing was drawn) or
// cannot be written; `path` gets the file written.
bool GrabPng(QWidget* widget, const QString& name, QString* path = nullptr);
