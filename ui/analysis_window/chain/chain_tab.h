#pragma once

#include <optional>

#include "core/chain.h"
#include "storage/kept_inputs.h"
#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace vorlix::ui {

class ConfigurationReader;
class MessageLabel;

// "Chaîne": from the chain's pitch and the centre distance measured with configuration 1
// fitted, the chain each configuration needs, and with the chain on the bike the centre distance
// of each and how far the rear wheel moves from configuration 1 to 2. The pitch, the centre
// distance and the chain describe the rider's bike: they are kept for the next run.
class ChainTab : public AnalysisTab {
  Q_OBJECT

 public:
  ChainTab(const ConfigurationReader& inputs, QWidget* parent);

  void refresh() override;
  // Handlers of the three fields: each keeps a value the tab can use, then answers again.
  void pitchChange();
  void centreDistanceChange();
  void linksChange();

 private:
  // What the three fields read as, each read once for an answer.
  struct Bike {
    double pitch;                 // of the chain picked from the list, or typed, mm
    double centreDistance;        // mm; 0 when the field is empty
    std::optional<double> links;  // the chain typed; none when the field is left empty
  };

  void buildPitch();
  void buildResults();
  void layOut();
  void restore();
  void connectHandlers();
  Bike readBike() const;
  void answer(const Bike& bike);
  // Says why the analysis has no answer, in its own words for a field that holds no number, or
  // what to type in the pitch or the centre distance while it is empty.
  void sayProblem(const core::ChainAnalysis& chain, const Bike& bike);

  const ConfigurationReader& m_inputs;
  storage::KeptInputs m_kept;
  QComboBox* m_pitch;
  QLineEdit* m_centreDistance;
  QLineEdit* m_links;
  // What to type, in place of the message while the pitch or the centre distance is empty.
  QLabel* m_hint;
  MessageLabel* m_message;
  QTableWidget* m_results;
};

}  // namespace vorlix::ui
