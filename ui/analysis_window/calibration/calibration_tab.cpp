/*
 * Works out the tyre correction that makes the computed road speed agree with a measured one, and
 * writes it into the chosen configuration on request. The two speeds come from the tab's own
 * fields, the tyre and gearing from the main window's inputs through m_inputs. Both refresh and
 * applyClick get their answer from calibrate, and nothing is stored between them, so each works on
 * the inputs as they stand at the call. A change of the tab's fields goes through fieldChange,
 * which clears the last report before refreshing.
 */
#include "ui/analysis_window/calibration/calibration_tab.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/analysis_window/calibration/calibration_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/tab_kit/configuration_choice.h"
#include "ui/analysis_window/tab_kit/problem_text.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_writer.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {

// The reader and the writer are held by reference and must outlive the tab. The widgets are
// children of the tab, which deletes them. No answer is worked out here: the labels and the state
// of the button are first set by refresh.
CalibrationTab::CalibrationTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                               QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_writer(writer),
      m_choice(new ConfigurationChoice(QStringLiteral("Calibration"),
                                       analysis::kCalibrationChoiceName, this)),
      m_engineSpeed(
          NumberField(QStringLiteral("CalibrationEngineSpeed"), QStringLiteral("10000"), this)),
      m_measuredSpeed(NumberField(QStringLiteral("CalibrationMeasuredSpeed"), QString(), this)),
      m_computed(WrappedLabel(QStringLiteral("CalibrationComputed"), QString(), this)),
      m_hint(WrappedLabel(QStringLiteral("CalibrationHint"), QString(), this)),
      m_result(Message(QStringLiteral("CalibrationResult"), this)),
      m_apply(ApplyButton(QStringLiteral("CalibrationApply"), this)),
      m_report(Message(QStringLiteral("CalibrationReport"), this)) {
  m_engineSpeed->setAccessibleName(QString::fromUtf8(analysis::kCalibrationEngineSpeedName));
  m_apply->setAccessibleName(QString::fromUtf8(analysis::kCalibrationApplyName));
  auto* fields = new QFormLayout;
  fields->addRow(QString::fromUtf8(analysis::kConfigurationLabel), m_choice);
  fields->addRow(QString::fromUtf8(analysis::kEngineSpeedLabel), m_engineSpeed);
  fields->addRow(QString::fromUtf8(analysis::kMeasuredSpeedLabel), m_measuredSpeed);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WrappedLabel(QStringLiteral("CalibrationHelp"),
                                 QString::fromUtf8(analysis::kCalibrationHelp), this));
  layout->addLayout(fields);
  layout->addWidget(m_computed);
  layout->addWidget(m_hint);
  layout->addWidget(m_result);
  layout->addWidget(m_apply, 0, Qt::AlignLeft);
  layout->addWidget(m_report);
  layout->addStretch();

  // Connected once the widgets are all built, because fieldChange leads to refresh, which uses
  // nearly all of them.
  connect(m_choice, &ConfigurationChoice::changed, this, &CalibrationTab::fieldChange);
  connect(m_engineSpeed, &QLineEdit::textChanged, this, &CalibrationTab::fieldChange);
  connect(m_measuredSpeed, &QLineEdit::textChanged, this, &CalibrationTab::fieldChange);
  connect(m_apply, &QPushButton::clicked, this, &CalibrationTab::applyClick);
}

// Shows two separate results: the speed computed with the present correction, and the correction
// that would give the measured speed. m_report is left alone, so that applyClick can refresh
// without losing its message.
void CalibrationTab::refresh() {
  const int configuration = m_choice->chosen();
  const FieldText& io = m_inputs.io();
  // Needs only the engine speed and the main window's inputs, so it is worked out even while the
  // measured speed is still empty.
  const core::Quantity computed =
      m_inputs.gearing(configuration).roadSpeed(m_inputs.read(m_engineSpeed));
  m_computed->setText(
      QString::fromUtf8(analysis::kComputedNow).arg(io.readable(computed, core::kSpeedDecimals)));

  const core::Calibration calibration = calibrate(configuration);
  const bool answered = calibration.problem == core::AnalysisProblem::None;
  // Pairs each field with this tab's own wording, so that the shared ProblemText and TypingHint
  // speak of a measured speed and can look at what was typed.
  const SpeedFields speeds = {.engineSpeed = m_engineSpeed,
                              .engineSpeedHint = analysis::kCalibrationEngineSpeedHint,
                              .roadSpeed = m_measuredSpeed,
                              .roadSpeedHint = analysis::kMeasuredSpeedHint,
                              .roadSpeedNotPositive = analysis::kMeasuredNotPositive,
                              .roadSpeedNotANumber = analysis::kMeasuredNotANumber};
  // The percentage and the circumference are read only when the problem is None; otherwise the
  // text explains the problem, and a hint may take its place while a field waits to be typed in.
  ShowMessageOrHint(
      m_result, m_hint,
      answered ? QString::fromUtf8(analysis::kCalibratedPercent)
                         .arg(io.readable(calibration.correctionPercent, core::kPercentDecimals)) +
                     QLatin1Char('\n') +
                     QString::fromUtf8(analysis::kCalibratedCircumference)
                         .arg(io.readable(calibration.correctedCircumference,
                                          core::kCircumferenceDecimals))
               : ProblemText(calibration.problem, configuration, speeds, io),
      TypingHint(calibration.problem, speeds));
  // The button follows the answer shown, but the inputs can change afterwards, which is why
  // applyClick checks again.
  m_apply->setEnabled(answered);
}

void CalibrationTab::applyClick() {
  const int configuration = m_choice->chosen();
  // The main window's inputs may have changed since the answer was shown.
  const core::Calibration calibration = calibrate(configuration);
  if (calibration.problem != core::AnalysisProblem::None) {
    // Nothing is written: the refresh replaces the outdated answer by the problem and disables the
    // button.
    refresh();
    return;
  }
  // Written whole, as the field writes numbers: "Calculez" then gives the measured speed, which
  // the rounded percentage shown would miss.
  m_writer.writeNumber(configuration, core::ConfigurationField::CorrectionPercent,
                       calibration.correctionPercent);
  // Reads the inputs back after the write, so the computed speed shown takes the new correction
  // into account.
  refresh();
  // Names the configuration written to: for configuration 2 the message speaks of "pneumatique 2".
  // It stays until a field of the tab changes.
  m_report->setMessage(QString::fromUtf8(analysis::kCalibrationApplied).arg(configuration));
}

void CalibrationTab::fieldChange() {
  // The report describes an earlier choice or speed, and would seem to speak of the new one if it
  // stayed.
  m_report->setMessage(QString());
  refresh();
}

core::Calibration CalibrationTab::calibrate(int configuration) const {
  // The two read overloads differ: a configuration number gives the main window's tyre and gear, a
  // field gives the number typed in this tab.
  const core::Configuration bike = m_inputs.read(configuration);
  return core::Calibrate(bike.Tyre, bike.Gear, m_inputs.read(m_engineSpeed),
                         m_inputs.read(m_measuredSpeed));
}

}  // namespace vorlix::ui
