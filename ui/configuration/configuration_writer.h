#pragma once

#include <QString>
#include <string>

#include "core/configuration_field.h"
#include "core/quantity.h"
#include "core/setup.h"

namespace vorlix::ui {

class ConfigurationFields;
class FieldText;
class SetupOrigins;

// What the analysis window writes into the main window's configurations when the rider applies
// an answer or loads a setup, and nothing else: the results stay as they are until "Calculez".
// Configurations are numbered 1 and 2.
class ConfigurationWriter {
 public:
  ConfigurationWriter(ConfigurationFields& configuration1, ConfigurationFields& configuration2,
                      const FieldText& io, SetupOrigins& origins);

  // Writes a number into an input of a configuration as the fields write numbers, and returns
  // the text written.
  QString writeNumber(int configuration, core::ConfigurationField field,
                      core::Quantity value) const;
  // Puts the six texts of the saved setup called `name` into a configuration's inputs, exactly as
  // they are given, and notes that the configuration comes from that setup.
  void writeSetup(int configuration, const std::string& name, const core::SetupTexts& texts) const;

 private:
  ConfigurationFields& fields(int configuration) const;

  ConfigurationFields& m_configuration1;
  ConfigurationFields& m_configuration2;
  const FieldText& m_io;
  SetupOrigins& m_origins;
};

}  // namespace vorlix::ui
