#pragma once

#include <QString>
#include <array>
#include <functional>

#include "core/configuration_field.h"
#include "core/gearing.h"
#include "core/setup.h"
#include "core/transmission.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vorlix::ui {

class FieldText;

// The inputs and results of one configuration in the main window: its tyre frame and its
// transmission frame, each field with the label that captions it there.
class ConfigurationFields {
 public:
  // A field of the configuration and its caption.
  struct Field {
    QWidget* control = nullptr;  // a combo box for width to rim size, pinion and crown
    const QLabel* caption = nullptr;
  };
  using Find = std::function<Field(core::ConfigurationField)>;

  ConfigurationFields() = default;
  // Takes each field from `find`; a field of the wrong kind is a programming error and aborts.
  explicit ConfigurationFields(const Find& find);

  // The combo box of an input chosen from a list (width to rim size, pinion, crown). What reads
  // the fields gets them to read only: a field is written only through fields that may be.
  const QComboBox* choice(core::ConfigurationField field) const;
  QComboBox* choice(core::ConfigurationField field);
  // The text box of the correction percentage or of a result.
  const QLineEdit* box(core::ConfigurationField field) const;
  QLineEdit* box(core::ConfigurationField field);
  const QWidget* control(core::ConfigurationField field) const;
  QWidget* control(core::ConfigurationField field);
  // What the field's caption says ("Largeur").
  QString caption(core::ConfigurationField field) const;

  // The text a field shows, picked or typed.
  QString text(core::ConfigurationField field) const;
  // Puts a text into a field as typed: a combo box's edit text, a text box written as the
  // program writes its fields.
  void setText(core::ConfigurationField field, const QString& text);
  // The six texts a setup keeps, exactly as they are typed, and the same put back.
  core::SetupTexts texts() const;
  void setTexts(const core::SetupTexts& texts);

  // Reads the five combo boxes, width to crown; the correction percentage is read later, once
  // the theoretical circumference is written.
  core::Configuration readChoices(const FieldText& io) const;
  // The whole configuration as "Calculez" reads it, its correction percentage included; nothing
  // is written.
  core::Configuration read(const FieldText& io) const;
  // Writes C, reads the correction percentage into the configuration, writes K, and returns the
  // configuration through the formulas.
  core::Gearing writeCircumferences(const FieldText& io, core::Configuration& configuration);
  void writeRatio(const FieldText& io, const core::Gearing& gearing);
  // Notes on the five combo boxes and the correction field how their texts were read.
  void noteReadings(const FieldText& io);

 private:
  std::array<Field, core::kConfigurationFieldCount> m_fields{};
};

}  // namespace vorlix::ui
