#pragma once

#include <QObject>

#include "core/gearing.h"

class QLineEdit;

namespace vorlix::ui {

class ConfigurationFields;
class FieldText;
class Slider;

// The converter frame: engine speed to road speed and back for configuration 1. It keeps
// nothing of its own; every handler reads the fields afresh.
//
// Writing Text43 runs text43Change() before setText returns, so that handler runs in the middle
// of every handler here that writes Text43, exactly as it does for each keystroke of the user.
// Qt raises no change for a write of the text Text43 already holds.
class SpeedConverter : public QObject {
  Q_OBJECT

 public:
  struct Fields {
    Slider* slider1;    // engine speed chooser
    QLineEdit* text42;  // engine speed
    Slider* slider2;    // road speed chooser
    QLineEdit* text43;  // road speed
  };

  SpeedConverter(const Fields& fields, ConfigurationFields& configuration1, const FieldText& io,
                 QObject* parent);

  void slider1Scroll();
  void slider1MouseDown();
  void slider1MouseUp();
  void slider2Scroll();
  void slider2MouseDown();
  void slider2MouseUp();
  void text43Change();

 private:
  // Rewrites Text1, Text3 and Text4 from configuration 1's inputs, as "Calculez" does.
  core::Gearing refreshConfiguration1();
  // Refreshes configuration 1, reads the road speed of Text43, writes its engine speed to Text42.
  void showEngineSpeed();
  void writePosition(QLineEdit* field, const Slider* slider);

  Fields m_fields;
  ConfigurationFields& m_configuration1;
  const FieldText& m_io;
};

}  // namespace vorlix::ui
