#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/configuration_field.h"
#include "core/gearing.h"
#include "core/setup.h"
#include "core/transmission.h"

class QLineEdit;

namespace vorlix::ui {

class ConfigurationFields;
class FieldText;
class SetupOrigins;

// The main window's fields that the analyses, the chart and the printed sheet read, afresh for
// every answer. It writes nothing: what applies an answer to the main window is given a
// ConfigurationWriter. Configurations are numbered 1 and 2.
class ConfigurationReader {
 public:
  ConfigurationReader(const ConfigurationFields& configuration1,
                      const ConfigurationFields& configuration2, const QLineEdit* customEngineSpeed,
                      const FieldText& io, const SetupOrigins& origins);

  // A configuration as "Calculez" reads it, its correction percentage included. Nothing is
  // written: the main window's results change only when the rider clicks "Calculez".
  core::Configuration read(int configuration) const;
  // The same through the formulas.
  core::Gearing gearing(int configuration) const;
  // The six texts of a configuration, exactly as typed.
  core::SetupTexts texts(int configuration) const;
  // The saved setup a configuration was loaded from, while it still holds that setup's texts.
  std::optional<std::string> setupName(int configuration) const;
  // What the main window's label of a field says ("Largeur").
  QString caption(core::ConfigurationField field) const;
  // The engine speed of the speed table's last column.
  double customEngineSpeed() const;
  // The tooth counts on offer in both transmissions: the items of the pinion (crown) lists,
  // then the counts typed in the combo boxes.
  std::vector<double> pinions() const;
  std::vector<double> crowns() const;

  // A field of another window, read as the main window reads its own.
  double read(const QLineEdit* field) const;
  // How the main window reads and writes numbers: its texts and readable forms.
  const FieldText& io() const { return *m_io; }

 private:
  const ConfigurationFields& fields(int configuration) const;
  std::vector<double> offered(core::ConfigurationField field) const;

  const ConfigurationFields* m_configuration1;
  const ConfigurationFields* m_configuration2;
  const QLineEdit* m_customEngineSpeed;
  const FieldText* m_io;
  const SetupOrigins* m_origins;
};

}  // namespace vorlix::ui
