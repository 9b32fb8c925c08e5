#pragma once

#include <QString>
#include <string_view>

#include "core/analysis.h"

class QLabel;
class QLineEdit;

namespace vorlix::ui {

class FieldText;
class MessageLabel;

// The fields a tab's analysis reads its speeds from, and what it says of each: what to type while
// it is empty, and, of the road speed (measured in one tab, aimed at in the other), each tab's
// words for one typed that is not above zero and for one that holds no number.
struct SpeedFields {
  const QLineEdit* engineSpeed;
  std::string_view engineSpeedHint;
  const QLineEdit* roadSpeed;
  std::string_view roadSpeedHint;
  std::string_view roadSpeedNotPositive;
  std::string_view roadSpeedNotANumber;
};

// What the analysis tabs say when their inputs have no answer. A speed typed with no number in it
// ("abc") is said to be no number, one that reads as a number not above zero to be that; the
// problems of the bike read the same everywhere.
QString ProblemText(core::AnalysisProblem problem, int configuration, const SpeedFields& fields,
                    const FieldText& io);

// What to type, when the analysis stops at a speed whose field the rider has not typed in yet
// (it is empty or blank); an empty text otherwise. A field left empty is not a speed refused: the
// refusal comes once something was typed that does not read as a speed above zero.
QString TypingHint(core::AnalysisProblem problem, const SpeedFields& fields);
// Shows the hint in its own line while there is one, the message line then empty, and the
// message otherwise. A hint is a plain text, read where it stands but not announced: what to
// type is no news, whether the tab just opened or the rider emptied a field to type it again.
void ShowMessageOrHint(MessageLabel* messageLine, QLabel* hintLine, const QString& message,
                       const QString& hint);

}  // namespace vorlix::ui
