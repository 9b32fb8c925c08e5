/*
 * Ties each configuration field to its control and caption, and moves texts and numbers between
 * those controls and the core's types. The constructor fills the table and checks each control's
 * kind, which the casts in choice and box rely on. Setups pass through as plain texts, while
 * numbers are read and written through the FieldText the caller gives. A calculation goes in
 * steps: readChoices starts a configuration, writeCircumferences completes it, and the Gearing
 * that returns feeds writeRatio.
 */
#include "ui/configuration/configuration_fields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "ui/toolkit/control_text.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {
namespace {

using core::ConfigurationField;

// The enum's value is the position in m_fields, the same order in which the constructor casts
// positions back to fields, so the values must run from 0 without gaps.
constexpr std::size_t Index(ConfigurationField field) {
  return static_cast<std::size_t>(field);
}

// The inputs chosen from a list, each a combo box; the other fields are text boxes.
constexpr std::array<ConfigurationField, 5> kChoices = {
    ConfigurationField::Width, ConfigurationField::AspectRatio, ConfigurationField::RimSize,
    ConfigurationField::Pinion, ConfigurationField::Crown};

bool IsChoice(ConfigurationField field) {
  return std::find(kChoices.begin(), kChoices.end(), field) != kChoices.end();
}

}  // namespace

ConfigurationFields::ConfigurationFields(const Find& find) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const auto field = static_cast<ConfigurationField>(i);
    m_fields[i] = find(field);
    const bool isCombo = qobject_cast<QComboBox*>(m_fields[i].control) != nullptr;
    const bool isBox = qobject_cast<QLineEdit*>(m_fields[i].control) != nullptr;
    // A null control fails here too, since qobject_cast gives null for it.
    if (m_fields[i].caption == nullptr || (IsChoice(field) ? !isCombo : !isBox)) {
      qFatal("configuration field %zu is not the control its role needs", i);
    }
  }
}

// Gives null for a field held in a text box, so callers pass only the fields listed in kChoices.
const QComboBox* ConfigurationFields::choice(ConfigurationField field) const {
  return qobject_cast<const QComboBox*>(control(field));
}

QComboBox* ConfigurationFields::choice(ConfigurationField field) {
  return qobject_cast<QComboBox*>(control(field));
}

const QLineEdit* ConfigurationFields::box(ConfigurationField field) const {
  return qobject_cast<const QLineEdit*>(control(field));
}

QLineEdit* ConfigurationFields::box(ConfigurationField field) {
  return qobject_cast<QLineEdit*>(control(field));
}

const QWidget* ConfigurationFields::control(ConfigurationField field) const {
  return m_fields[Index(field)].control;
}

QWidget* ConfigurationFields::control(ConfigurationField field) {
  return m_fields[Index(field)].control;
}

QString ConfigurationFields::caption(ConfigurationField field) const {
  return m_fields[Index(field)].caption->text();
}

QString ConfigurationFields::text(ConfigurationField field) const {
  return ShownText(control(field));
}

void ConfigurationFields::setText(ConfigurationField field, const QString& text) {
  if (IsChoice(field)) {
    // Sets the edit text without picking a list item, so a value absent from the list can be
    // shown. The combo boxes must be editable, as lineEdit() is null otherwise.
    choice(field)->setEditText(text);
    // A field the program writes shows its text from the start.
    choice(field)->lineEdit()->setCursorPosition(0);
  } else {
    WriteText(box(field), text);
  }
}

core::SetupTexts ConfigurationFields::texts() const {
  core::SetupTexts texts;
  // Each entry of kSetupFields pairs a field with its member of SetupTexts; setTexts walks the
  // same table, so both directions cover the same fields.
  for (const core::SetupField& field : core::kSetupFields) {
    texts.*field.text = text(field.field).toStdString();
  }
  return texts;
}

void ConfigurationFields::setTexts(const core::SetupTexts& texts) {
  for (const core::SetupField& field : core::kSetupFields) {
    setText(field.field, QString::fromStdString(texts.*field.text));
  }
}

core::Configuration ConfigurationFields::readChoices(const FieldText& io) const {
  core::Configuration configuration;
  configuration.Tyre.Width = io.read(choice(ConfigurationField::Width));
  configuration.Tyre.AspectRatio = io.read(choice(ConfigurationField::AspectRatio));
  configuration.Tyre.RimSize = io.read(choice(ConfigurationField::RimSize));
  configuration.Gear.Pinion = io.read(choice(ConfigurationField::Pinion));
  configuration.Gear.Crown = io.read(choice(ConfigurationField::Crown));
  return configuration;
}

core::Configuration ConfigurationFields::read(const FieldText& io) const {
  core::Configuration configuration = readChoices(io);
  configuration.Tyre.CorrectionPercent = io.read(box(ConfigurationField::CorrectionPercent));
  return configuration;
}

// Expects the tyre and gear values readChoices gives. The percentage is stored before the Gearing
// is built, because K and the ratio are both taken from that object.
core::Gearing ConfigurationFields::writeCircumferences(const FieldText& io,
                                                       core::Configuration& configuration) {
  io.write(box(ConfigurationField::Circumference), core::RollingCircumference(configuration.Tyre));
  configuration.Tyre.CorrectionPercent = io.read(box(ConfigurationField::CorrectionPercent));
  const core::Gearing gearing(configuration);
  io.write(box(ConfigurationField::CorrectedCircumference), gearing.correctedCircumference());
  return gearing;
}

void ConfigurationFields::writeRatio(const FieldText& io, const core::Gearing& gearing) {
  io.write(box(ConfigurationField::Ratio), gearing.ratio());
}

// Covers the same six inputs as read, so an input added there needs its note here.
void ConfigurationFields::noteReadings(const FieldText& io) {
  for (ConfigurationField field : kChoices) {
    io.noteReading(choice(field));
  }
  io.noteReading(box(ConfigurationField::CorrectionPercent));
}

}  // namespace vorlix::ui
