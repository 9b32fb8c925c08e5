#include "field_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <string_view>

#include "form.h"

namespace vorlix::ui {
double FieldText::read(const QString& text) const {
  const QByteArray utf8 = text.toUtf8();
  return core::ParseNumber(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
      m_decimalSeparator);
}

double FieldText::read(const QLineEdit* field) const {
  return read(field->text());
}

double FieldText::read(const QComboBox* combo) const {
  return read(combo->currentText());
}

void FieldText::write(QLineEdit* field, core::Quantity value) const {
  WriteText(field, QString::fromStdString(core::FormatNumber(value, m_decimalSeparator)));
}

core::Configuration ConfigurationFields::readChoices(const FieldText& io) const {
  core::Configuration configuration;
  configuration.Tyre.Width = io.read(width);
  configuration.Tyre.AspectRatio = io.read(aspectRatio);
  configuration.Tyre.RimSize = io.read(rimSize);
  configuration.Gear.Pinion = io.read(pinion);
  configuration.Gear.Crown = io.read(crown);
  return configuration;
}

core::Quantity ConfigurationFields::writeCircumferences(const FieldText& io,
                                                        core::TyreSpec& tyre) const {
  io.write(circumference, core::RollingCircumference(tyre));
  tyre.CorrectionPercent = io.read(correctionPercent);
  const core::Quantity corrected = core::CorrectedCircumference(tyre);
  io.write(correctedCircumference, corrected);
  return corrected;
}

}  // namespace vorlix::ui
