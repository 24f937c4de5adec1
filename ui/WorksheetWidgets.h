#pragma once
// Pieces the what-if worksheets (the optimiser's and the planner's windows)
// are built from.

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace worksheet_ui {
// "$1234.56": how the worksheets show an amount in a static.
QString Dollars(double amount);
// A horizontal what-if slider with its control id; it reports when let go
// or stepped, not on every pixel of a drag.
QSlider* MakeSlider(int id);
void SetSlider(QSlider* slider, int minimum, int maximum, int position);
// A right-aligned amount edit with its control id and the name messages use.
QWidget* MakeAmountEdit(int id, const QString& fieldName, bool readOnly = false);
// A plain-text label with its control id.
QLabel* MakeLabel(int id, const QString& text = QString());
// A bold, centred column heading.
QLabel* MakeHeader(const QString& text);
// A push button with its control id that Enter does not press.
QPushButton* MakeButton(int id, const QString& text);
// A group of three result rows, each a name and a wrapped summary text;
// ids: name and text of each row in turn.
QGroupBox* MakeResultGroup(const QString& title, const int (&ids)[6], int textWidth);
}  // namespace worksheet_ui
