#pragma once

#include <QString>
#include <optional>

#include "core/quantity.h"
#include "core/readable_number.h"

class QComboBox;
class QLineEdit;

namespace vorlix::ui {

// Reads field texts as numbers and writes numbers as field texts, with the decimal separator
// of the user's locale.
class FieldText {
 public:
  explicit FieldText(char decimalSeparator) : m_decimalSeparator(decimalSeparator) {}

  double read(const QString& text) const;
  // The number a text reads as, as the fields read it, or none where the text holds none (empty,
  // blank, or beginning with no number, which read() counts as 0): what an analysis refuses as
  // "not a number" rather than computing with 0.
  std::optional<double> number(const QString& text) const;
  std::optional<double> number(const QLineEdit* field) const;
  double read(const QLineEdit* field) const;
  // A combo box is read through its edit text, picked or typed.
  double read(const QComboBox* combo) const;
  void write(QLineEdit* field, core::Quantity value) const;
  // A number as the fields write it.
  QString format(core::Quantity value) const;
  // A number to be read at a glance, with the decimals of its kind (core::kSpeedDecimals...)
  // and a sign before a positive difference; the fields' text for an undefined one.
  QString readable(core::Quantity value, int decimals,
                   core::Sign sign = core::Sign::NegativeOnly) const;

  // What reading the text as a number took and left out, in French, when it did not read the
  // text whole ("Lu comme 9 ; « O » est ignoré", "Aucun nombre lu : compté comme 0"); empty
  // when it did. Blanks count as read.
  QString readingNote(const QString& text) const;
  // Gives an input the note on its text as its tooltip and accessible description, or takes
  // them away when the text reads whole. A combo box carries it on its edit field too, which is
  // what takes the focus.
  void noteReading(QLineEdit* field) const;
  void noteReading(QComboBox* combo) const;

  char decimalSeparator() const { return m_decimalSeparator; }

 private:
  char m_decimalSeparator;
};

// The decimal separator of the user's locale, '.' or ','.
char DecimalSeparator();

}  // namespace vorlix::ui
