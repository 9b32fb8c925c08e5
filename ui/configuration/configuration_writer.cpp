#include "ui/configuration/configuration_writer.h"

#include "ui/configuration/configuration_fields.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {

ConfigurationWriter::ConfigurationWriter(const ConfigurationFields& configuration1,
                                         const ConfigurationFields& configuration2,
                                         const FieldText& io)
    : m_configuration1(configuration1), m_configuration2(configuration2), m_io(io) {}

QString ConfigurationWriter::writeNumber(int configuration, core::ConfigurationField field,
                                         core::Quantity value) const {
  const QString text = m_io.format(value);
  fields(configuration).setText(field, text);
  return text;
}

void ConfigurationWriter::writeTexts(int configuration, const core::SetupTexts& texts) const {
  fields(configuration).setTexts(texts);
}

const ConfigurationFields& ConfigurationWriter::fields(int configuration) const {
  return configuration == 2 ? m_configuration2 : m_configuration1;
}

}  // namespace vorlix::ui
