#pragma once

#include <QString>

class QLineEdit;

namespace vorlix::ui {

// From now on, while the text box's text is too long for the box, the box shows the whole text
// as its tooltip when the pointer rests on it, and a screen reader finds the whole text as its
// accessible description; a text that fits shows neither. Both are worked out when they are
// asked for (the tooltip when the box is hovered, the description when a reader reads it), not
// at each change of the text: a box that follows a slider changes far more often than anyone
// hovers over it or reads it. The description comes from the box's accessible interface (see
// accessible_interfaces.h), which is made anew here: give it before the box is shown.
void ShowWholeTextWhenCut(QLineEdit* field);

// Whether the box was given ShowWholeTextWhenCut.
bool ShowsWholeTextWhenCut(const QLineEdit* field);

// What the box shows of its text as its tooltip and its description: the whole text while it is
// cut, nothing while it fits.
QString WholeTextWhenCut(const QLineEdit* field);

// Whether the box is too narrow to show its whole text at once, as QLineEdit lays it out.
bool TextIsCut(const QLineEdit* field);

}  // namespace vorlix::ui
