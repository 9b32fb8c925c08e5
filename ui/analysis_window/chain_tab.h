#pragma once

#include <QSettings>
#include <QWidget>
#include <optional>

#include "ui/analysis_window/analysis_inputs.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace vorlix::ui {

class MessageLabel;

// "Chaîne": from the chain's pitch and the centre distance measured with configuration 1
// fitted, the chain each configuration needs, and with the chain on the bike the centre distance
// of each and how far the rear wheel moves from configuration 1 to 2. The pitch, the centre
// distance and the chain describe the rider's bike: they are kept for the next run.
class ChainTab : public QWidget {
  Q_OBJECT

 public:
  ChainTab(const AnalysisInputs& inputs, QWidget* parent);

  // Answers again from the tab's fields and the main window's current inputs.
  void refresh();
  // Handlers of the three fields: each keeps a value the tab can use, then answers again.
  void pitchChange();
  void centreDistanceChange();
  void linksChange();

 private:
  // The pitch of the chain picked from the list, or typed, mm.
  double pitch() const;
  // The chain typed; none when the field is left empty.
  std::optional<double> links() const;
  void restore();

  const AnalysisInputs& m_inputs;
  QComboBox* m_pitch;
  QLineEdit* m_centreDistance;
  QLineEdit* m_links;
  MessageLabel* m_message;
  QTableWidget* m_results;
  QSettings m_settings;
};

}  // namespace vorlix::ui
