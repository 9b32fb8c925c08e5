#pragma once

#include <QString>

#include "core/transmission.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace vorlix::ui {

class ConfigurationWriter;
class MessageLabel;

// The few kinds of control the analysis tabs are made of, each with its objectName.

// A field for one number, narrow enough that its label and it read as one line.
QLineEdit* NumberField(const QString& name, const QString& text, QWidget* parent);
// A text that wraps with the window's width and can be selected and copied.
QLabel* WrappedLabel(const QString& name, const QString& text, QWidget* parent);
// The line where a tab says what it did or why it cannot answer; a screen reader announces each
// new message.
MessageLabel* Message(const QString& name, QWidget* parent);
// "Appliquer", with the hand cursor of the main window's buttons.
QPushButton* ApplyButton(const QString& name, QWidget* parent);

// Pinions and crowns ranked in a table, one a row, which "Appliquer" or a double click puts into a
// configuration's transmission.
// Chooses the first row, the one "Appliquer" takes unless the rider picks another. It is
// selected, not made current: a current cell is where a screen reader goes, and the rider is
// typing elsewhere. Tab into the table starts on the first cell.
void ChooseFirstRow(QTableWidget* table);
// The row chosen, or -1.
int ChosenRow(const QTableWidget* table);
// Writes a pinion and a crown into a configuration's transmission, as the transmissions write
// tooth counts, and returns what the tab says of it.
QString ApplyGear(const ConfigurationWriter& writer, int configuration, const core::GearSpec& gear);

}  // namespace vorlix::ui
