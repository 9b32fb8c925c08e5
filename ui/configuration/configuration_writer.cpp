/*
 * Puts a computed number or a whole saved setup into the fields of the configuration asked for.
 * Both paths go through ConfigurationFields, and a setup is also recorded in SetupOrigins under
 * its name.
 */
#include "ui/configuration/configuration_writer.h"

#include "ui/configuration/configuration_fields.h"
#include "ui/configuration/setup_origins.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {

ConfigurationWriter::ConfigurationWriter(ConfigurationFields& configuration1,
                                         ConfigurationFields& configuration2, const FieldText& io,
                                         SetupOrigins& origins)
    : m_configuration1(configuration1),
      m_configuration2(configuration2),
      m_io(io),
      m_origins(origins) {}

// Returns the very text handed to the field, so the caller can repeat it without formatting the
// value again.
QString ConfigurationWriter::writeNumber(int configuration, core::ConfigurationField field,
                                         core::Quantity value) const {
  const QString text = m_io.format(value);
  fields(configuration).setText(field, text);
  return text;
}

void ConfigurationWriter::writeSetup(int configuration, const std::string& name,
                                     const core::SetupTexts& texts) const {
  ConfigurationFields& inputs = fields(configuration);
  inputs.setTexts(texts);
  // What the fields hold now, which a combo box may have changed in taking it.
  m_origins.loaded(configuration, name, inputs.texts());
}

// Any number but 2 selects configuration 1, as ConfigurationColour does.
ConfigurationFields& ConfigurationWriter::fields(int configuration) const {
  return configuration == 2 ? m_configuration2 : m_configuration1;
}

}  // namespace vorlix::ui
