#pragma once

#include "core/number_text.h"
#include "core/quantity.h"
#include "core/transmission.h"

class QComboBox;
class QString;
class QLineEdit;

namespace vorlix::ui {

// Reads field texts as numbers and writes numbers as field texts, with the decimal separator
// of the user's locale.
class FieldText {
 public:
  explicit FieldText(char decimalSeparator) : m_decimalSeparator(decimalSeparator) {}

  double read(const QString& text) const;
  double read(const QLineEdit* field) const;
  // A combo box is read through its edit text, picked or typed.
  double read(const QComboBox* combo) const;
  void write(QLineEdit* field, core::Quantity value) const;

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

// The inputs and results of one configuration: its tyre frame and its transmission frame.
struct ConfigurationFields {
  QComboBox* width;
  QComboBox* aspectRatio;
  QComboBox* rimSize;
  QComboBox* pinion;
  QComboBox* crown;
  QLineEdit* correctionPercent;
  QLineEdit* circumference;
  QLineEdit* correctedCircumference;
  QLineEdit* ratio;

  // Reads the five combo boxes, width to crown; the correction percentage is read later, once
  // the theoretical circumference is written.
  core::Configuration readChoices(const FieldText& io) const;
  // Writes C, reads the correction percentage into the tyre, writes K and returns it.
  core::Quantity writeCircumferences(const FieldText& io, core::TyreSpec& tyre) const;
  // Notes on the five combo boxes and the correction field how their texts were read.
  void noteReadings(const FieldText& io) const;
};

}  // namespace vorlix::ui
