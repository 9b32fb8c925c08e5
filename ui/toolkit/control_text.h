#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vorlix::ui {

// The text a control shows: a label's, a text box's, or the edit text of a combo box, picked or
// typed.
QString ShownText(const QWidget* control);

// Writes a text box's text; when the box has a change handler, it has run when this returns.
void WriteText(QLineEdit* field, const QString& text);

// Appends an item to a combo box's list, leaving its edit text as it was and no item selected.
void AppendItem(QComboBox* combo, const QString& item);

}  // namespace vorlix::ui
