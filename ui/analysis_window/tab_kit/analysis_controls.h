#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace vorlix::ui {

class MessageLabel;
class ReservedLabel;

// The few kinds of control the analysis tabs are made of, each with its objectName.

// A text of the tabs' tables, as Qt holds it.
QString Text(std::string_view text);
// A field for one number, narrow enough that its label and it read as one line.
QLineEdit* NumberField(const QString& name, const QString& text, QWidget* parent);
// A text that wraps with the window's width and can be selected and copied.
QLabel* WrappedLabel(const QString& name, const QString& text, QWidget* parent);
// The same for a text that changes, comes and goes, and keeps the room of the texts `reserved`
// while it is hidden, empty or shorter: what stands below it stays where it is.
ReservedLabel* ReservedLine(const QString& name, const QStringList& reserved, QWidget* parent);
// The line where a tab says what it did or why it cannot answer; a screen reader announces each
// new message.
MessageLabel* Message(const QString& name, QWidget* parent);
// A button with the hand cursor of the main window's buttons.
QPushButton* Button(const QString& name, const QString& text, QWidget* parent);
// "Appliquer".
QPushButton* ApplyButton(const QString& name, QWidget* parent);

// A cell of a table of results: numbers stand on the right, words on the left.
QTableWidgetItem* Cell(const QString& text, bool words = false);
// Rows as tall as their text needs; the view's default leaves room for a second line.
void CompactRows(QTableView* table);
// The height of a table that shows its header and `rows` rows.
int RowsHeight(const QTableView* table, int rows);

// Chooses the first row of a table, the one "Appliquer" takes unless the rider picks another. It
// is selected, not made current: a current cell is where a screen reader goes, and the rider is
// typing elsewhere. Tab into the table starts on the first cell.
void ChooseFirstRow(QTableWidget* table);
// The row chosen, or -1.
int ChosenRow(const QTableWidget* table);

}  // namespace vorlix::ui
