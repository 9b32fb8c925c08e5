/*
 * Turns the problem an analysis stops at into what its tab shows: a hint while the speed field
 * concerned is still blank, a message otherwise. ProblemText and TypingHint each judge the same
 * problem on their own, and ShowMessageOrHint settles which of the two texts is seen.
 */
#include "ui/analysis_window/tab_kit/problem_text.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {

QString ProblemText(core::AnalysisProblem problem, int configuration, const SpeedFields& fields,
                    const FieldText& io) {
  // The problem alone doesn't tell "abc" from "0", so the field is read again: the first gets the
  // words for no number, the second those for a speed not above zero.
  const auto noNumber = [&io](const QLineEdit* field) { return !io.number(field).has_value(); };
  switch (problem) {
    case core::AnalysisProblem::None:
      break;
    case core::AnalysisProblem::EngineSpeedNotPositive:
      return QString::fromUtf8(noNumber(fields.engineSpeed) ? analysis::kEngineSpeedFieldNotANumber
                                                            : analysis::kEngineSpeedNotPositive);
    case core::AnalysisProblem::RoadSpeedNotPositive:
      return QString::fromUtf8(noNumber(fields.roadSpeed) ? fields.roadSpeedNotANumber
                                                          : fields.roadSpeedNotPositive);
    case core::AnalysisProblem::NoCircumference:
      return QString::fromUtf8(analysis::kNoCircumference).arg(configuration);
    case core::AnalysisProblem::NoCorrectedCircumference:
      return QString::fromUtf8(analysis::kNoCorrectedCircumference).arg(configuration);
    case core::AnalysisProblem::NoRatio:
      return QString::fromUtf8(analysis::kNoRatio).arg(configuration);
    case core::AnalysisProblem::OutOfRange:
      return QString::fromUtf8(analysis::kOutOfRange);
  }
  // Reached when there is no problem: the empty text then clears the message line.
  return QString();
}

QString TypingHint(core::AnalysisProblem problem, const SpeedFields& fields) {
  // Trimmed, so a field holding only spaces still gets the hint.
  const auto empty = [](const QLineEdit* field) { return field->text().trimmed().isEmpty(); };
  if (problem == core::AnalysisProblem::EngineSpeedNotPositive && empty(fields.engineSpeed)) {
    return QString::fromUtf8(fields.engineSpeedHint);
  }
  if (problem == core::AnalysisProblem::RoadSpeedNotPositive && empty(fields.roadSpeed)) {
    return QString::fromUtf8(fields.roadSpeedHint);
  }
  return QString();
}

void ShowMessageOrHint(MessageLabel* messageLine, QLabel* hintLine, const QString& message,
                       const QString& hint) {
  hintLine->setText(hint);
  hintLine->setVisible(!hint.isEmpty());
  // A blank field makes ProblemText answer too, so its message is dropped while a hint stands.
  messageLine->setMessage(hint.isEmpty() ? message : QString());
}

}  // namespace vorlix::ui
