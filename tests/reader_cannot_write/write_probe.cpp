// What the reader of the main window's fields holds is a const ConfigurationFields: each line
// marked below writes a field through one, and must not compile. Built with
// VORLIX_WRITABLE_FIELDS, the same lines write through fields that may be written, and compile:
// what fails is the const, not the lines.

#include <QComboBox>
#include <QLineEdit>

#include "core/configuration_field.h"
#include "ui/configuration/configuration_fields.h"

namespace {

#ifdef VORLIX_WRITABLE_FIELDS
using Fields = vorlix::ui::ConfigurationFields;
#else
using Fields = const vorlix::ui::ConfigurationFields;
#endif

using vorlix::core::ConfigurationField;

}  // namespace

void WriteThroughTheReader(Fields& fields) {
  fields.setText(ConfigurationField::Crown, QStringLiteral("58"));              // must not compile
  fields.setTexts({});                                                          // must not compile
  fields.choice(ConfigurationField::Pinion)->setEditText(QStringLiteral("7"));  // must not compile
  fields.box(ConfigurationField::CorrectionPercent)
      ->setText(QStringLiteral("0"));  // must not compile
}
