/*
 * Turns the main window's input widgets into values for the analyses, and values back into text,
 * through one shared FieldText. It keeps references and a pointer rather than values, so each call
 * sees the fields as they are at that moment. The two configurations, the engine speed field and
 * the FieldText must therefore outlive this object.
 */
#include "ui/analysis_window/analysis_inputs.h"

#include <QComboBox>
#include <QLineEdit>

namespace vorlix::ui {
namespace {

std::vector<double> Offered(const QComboBox* one, const QComboBox* two, const FieldText& io) {
  std::vector<double> counts;
  for (const QComboBox* combo : {one, two}) {
    for (int i = 0; i < combo->count(); ++i) {
      counts.push_back(io.read(combo->itemText(i)));
    }
  }
  // The text in the box may match no item, so it is read apart from the list. Duplicates stay: two
  // lists of 7 items give 7 + 7 + 2 = 16 counts.
  counts.push_back(io.read(one));
  counts.push_back(io.read(two));
  return counts;
}

}  // namespace

AnalysisInputs::AnalysisInputs(const ConfigurationFields& configuration1,
                               const ConfigurationFields& configuration2,
                               const QLineEdit* customEngineSpeed, const FieldText& io)
    : m_configuration1(configuration1),
      m_configuration2(configuration2),
      m_customEngineSpeed(customEngineSpeed),
      m_io(io) {}

const ConfigurationFields& AnalysisInputs::fields(int configuration) const {
  // Any number but 2 gives configuration 1, so 0 or 3 raises no error.
  return configuration == 2 ? m_configuration2 : m_configuration1;
}

core::Configuration AnalysisInputs::read(int configuration) const {
  const ConfigurationFields& inputs = fields(configuration);
  core::Configuration read = inputs.readChoices(m_io);
  // Comes after readChoices so that the percentage in the field is the one that counts.
  read.Tyre.CorrectionPercent = m_io.read(inputs.correctionPercent);
  return read;
}

double AnalysisInputs::customEngineSpeed() const {
  return m_io.read(m_customEngineSpeed);
}

std::vector<double> AnalysisInputs::pinions() const {
  return Offered(m_configuration1.pinion, m_configuration2.pinion, m_io);
}

std::vector<double> AnalysisInputs::crowns() const {
  return Offered(m_configuration1.crown, m_configuration2.crown, m_io);
}

double AnalysisInputs::read(const QLineEdit* field) const {
  return m_io.read(field);
}

QString AnalysisInputs::format(core::Quantity value) const {
  return QString::fromStdString(core::FormatNumber(value, m_io.decimalSeparator()));
}

QString AnalysisInputs::readable(core::Quantity value, int decimals, core::Sign sign) const {
  return QString::fromStdString(
      core::FormatReadable(value, decimals, m_io.decimalSeparator(), sign));
}

}  // namespace vorlix::ui
