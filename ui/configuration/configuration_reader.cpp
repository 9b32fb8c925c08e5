/*
 * Answers each question by reading the fields at that moment and keeps no number between calls, so
 * an answer always follows what is typed now. A configuration's number goes through fields() to
 * one of two ConfigurationFields, which does the reading with the shared FieldText; gearing() and
 * setupName() build on read() and texts(). Pinions and crowns are gathered from both
 * configurations by offered().
 */
#include "ui/configuration/configuration_reader.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/configuration/configuration_fields.h"
#include "ui/configuration/setup_origins.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {

// Only addresses are kept, so all five objects must outlive the reader.
ConfigurationReader::ConfigurationReader(const ConfigurationFields& configuration1,
                                         const ConfigurationFields& configuration2,
                                         const QLineEdit* customEngineSpeed, const FieldText& io,
                                         const SetupOrigins& origins)
    : m_configuration1(&configuration1),
      m_configuration2(&configuration2),
      m_customEngineSpeed(customEngineSpeed),
      m_io(&io),
      m_origins(&origins) {}

core::Configuration ConfigurationReader::read(int configuration) const {
  return fields(configuration).read(*m_io);
}

core::Gearing ConfigurationReader::gearing(int configuration) const {
  return core::Gearing(read(configuration));
}

core::SetupTexts ConfigurationReader::texts(int configuration) const {
  return fields(configuration).texts();
}

// The texts are taken at the moment of the call, so the name disappears as soon as one field
// differs from what was loaded.
std::optional<std::string> ConfigurationReader::setupName(int configuration) const {
  return m_origins->name(configuration, texts(configuration));
}

// Configuration 1 speaks for both, since a caption belongs to the field and not to a
// configuration.
QString ConfigurationReader::caption(core::ConfigurationField field) const {
  return m_configuration1->caption(field);
}

// The number comes back unchecked: SpeedChart::refresh wraps it in a core::Quantity and draws its
// line only if that is defined.
double ConfigurationReader::customEngineSpeed() const {
  return m_io->read(m_customEngineSpeed);
}

std::vector<double> ConfigurationReader::pinions() const {
  return offered(core::ConfigurationField::Pinion);
}

std::vector<double> ConfigurationReader::crowns() const {
  return offered(core::ConfigurationField::Crown);
}

double ConfigurationReader::read(const QLineEdit* field) const {
  return m_io->read(field);
}

// Any number other than 2 gives configuration 1, the same rule as in ConfigurationWriter and
// SetupOrigins.
const ConfigurationFields& ConfigurationReader::fields(int configuration) const {
  return configuration == 2 ? *m_configuration2 : *m_configuration1;
}

// Keeps duplicates and does not sort. If both lists hold 5 to 10 and both boxes show 6, the result
// has 6 + 6 + 2 = 14 values, four of them 6. `field` must be one that choice() has a combo box
// for.
std::vector<double> ConfigurationReader::offered(core::ConfigurationField field) const {
  const QComboBox* one = m_configuration1->choice(field);
  const QComboBox* two = m_configuration2->choice(field);
  std::vector<double> counts;
  for (const QComboBox* combo : {one, two}) {
    for (int i = 0; i < combo->count(); ++i) {
      counts.push_back(m_io->read(combo->itemText(i)));
    }
  }
  // A typed count need not be an item of its list, so the boxes' own texts are read as well.
  counts.push_back(m_io->read(one));
  counts.push_back(m_io->read(two));
  return counts;
}

}  // namespace vorlix::ui
