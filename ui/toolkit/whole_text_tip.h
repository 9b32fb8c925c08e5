#pragma once

class QLineEdit;

namespace vorlix::ui {

// From now on, while the text box's text is too long for the box, its tooltip and its accessible
// description hold the whole text; a text that fits leaves both empty. Each change of the text
// brings them up to date, so a screen reader finds the description as the tooltip shows it.
void ShowWholeTextWhenCut(QLineEdit* field);

// Whether the box is too narrow to show its whole text at once, as QLineEdit lays it out.
bool TextIsCut(const QLineEdit* field);

}  // namespace vorlix::ui
