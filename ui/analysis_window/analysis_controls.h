#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vorlix::ui {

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

}  // namespace vorlix::ui
