#pragma once

#include <QString>
#include <vector>

#include "core/quantity.h"
#include "core/readable_number.h"
#include "core/transmission.h"
#include "ui/toolkit/field_text.h"

class QLineEdit;

namespace vorlix::ui {

// The main window's fields that the analyses read, afresh for every answer, and the fields
// they write when the rider applies one. Configurations are numbered 1 and 2.
class AnalysisInputs {
 public:
  AnalysisInputs(const ConfigurationFields& configuration1,
                 const ConfigurationFields& configuration2, const QLineEdit* customEngineSpeed,
                 const FieldText& io);

  const ConfigurationFields& fields(int configuration) const;
  // A configuration as "Calculez" reads it, its correction percentage included. Nothing is
  // written: the main window's results change only when the rider clicks "Calculez".
  core::Configuration read(int configuration) const;
  // The engine speed of the speed table's last column.
  double customEngineSpeed() const;
  // The tooth counts on offer in both transmissions: the items of the pinion (crown) lists,
  // then the counts typed in the combo boxes.
  std::vector<double> pinions() const;
  std::vector<double> crowns() const;

  // A field of the analysis window, read as the main window reads its own.
  double read(const QLineEdit* field) const;
  // A number as the main window writes it.
  QString format(core::Quantity value) const;
  // A number to be read at a glance, with the decimals of its kind (core::kSpeedDecimals...)
  // and a sign before a positive difference; the main window's text for an undefined one.
  QString readable(core::Quantity value, int decimals,
                   core::Sign sign = core::Sign::NegativeOnly) const;
  const FieldText& io() const { return m_io; }

 private:
  const ConfigurationFields& m_configuration1;
  const ConfigurationFields& m_configuration2;
  const QLineEdit* m_customEngineSpeed;
  const FieldText& m_io;
};

}  // namespace vorlix::ui
