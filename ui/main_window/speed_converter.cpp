/*
 * Turns an engine speed into a road speed and back, with configuration 1's gearing, as two sliders
 * are pressed, dragged and released. A new text in Text43 sets off text43Change(), which fills
 * Text42, so the order of reads and writes within a handler decides what is left in the fields.
 */
#include "ui/main_window/speed_converter.h"

#include <QLineEdit>

#include "core/number_text.h"
#include "ui/configuration/configuration_fields.h"
#include "ui/toolkit/control_text.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/slider.h"

namespace vorlix::ui {

SpeedConverter::SpeedConverter(const Fields& fields, ConfigurationFields& configuration1,
                               const FieldText& io, QObject* parent)
    : QObject(parent), m_fields(fields), m_configuration1(configuration1), m_io(io) {
  m_fields.slider1->setRange(0, 20000);
  m_fields.slider2->setRange(0, 150);
}

void SpeedConverter::slider1Scroll() {
  writePosition(m_fields.text42, m_fields.slider1);
}

void SpeedConverter::slider1MouseDown() {
  writePosition(m_fields.text42, m_fields.slider1);
  WriteText(m_fields.text43, QString());
}

void SpeedConverter::slider1MouseUp() {
  writePosition(m_fields.text42, m_fields.slider1);
  const core::Gearing gearing = refreshConfiguration1();
  // Read before Text43 is written, because that write runs the change handler, which writes Text42
  // again from the road speed.
  const double engineSpeed = m_io.read(m_fields.text42);
  m_io.write(m_fields.text43, gearing.roadSpeed(engineSpeed));
}

// Text42 needs no line here: the changed Text43 fills it during the drag.
void SpeedConverter::slider2Scroll() {
  writePosition(m_fields.text43, m_fields.slider2);
}

void SpeedConverter::slider2MouseDown() {
  writePosition(m_fields.text43, m_fields.slider2);
  // Emptied last, because writing a new position into Text43 has just filled it.
  WriteText(m_fields.text42, QString());
}

void SpeedConverter::slider2MouseUp() {
  writePosition(m_fields.text43, m_fields.slider2);
  // The change handler has just done the same when the position text was new.
  showEngineSpeed();
}

void SpeedConverter::text43Change() {
  showEngineSpeed();
}

// Of the converter's two fields this writes only Text42, which has no change handler connected, so
// the chain started by Text43 ends here.
void SpeedConverter::showEngineSpeed() {
  const core::Gearing gearing = refreshConfiguration1();
  const double roadSpeed = m_io.read(m_fields.text43);
  m_io.write(m_fields.text42, gearing.engineSpeed(roadSpeed));
}

core::Gearing SpeedConverter::refreshConfiguration1() {
  core::Configuration configuration = m_configuration1.readChoices(m_io);
  const core::Gearing gearing = m_configuration1.writeCircumferences(m_io, configuration);
  m_configuration1.writeRatio(m_io, gearing);
  return gearing;
}

void SpeedConverter::writePosition(QLineEdit* field, const Slider* slider) {
  // The position passes through the number texts like any other value the program writes.
  const double position =
      core::ParseNumber(core::FormatInteger(slider->value()), m_io.decimalSeparator());
  m_io.write(field, position);
}

}  // namespace vorlix::ui
