#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "core/setup.h"
#include "storage/setup_store.h"

class QWidget;

namespace vorlix::ui {

class ConfigurationReader;

// Keeps both configurations of the main window as the last session's setups when the program
// ends: when the window closes, and when the application quits (the desktop's logout), unless
// the rider ended it with "Quittez", which saves nothing. Each save goes through the setup
// store, so the rider's other setups stay; one that fails ends the program all the same, with a
// line on the standard error, and "Réglages" says it at the next start.
class LastSession : public QObject {
  Q_OBJECT

 public:
  LastSession(const ConfigurationReader& inputs, const QString& storePath, QWidget* window);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keep();
  // From now on keeps nothing.
  void forgo() { m_forgone = true; }

 private:
  const ConfigurationReader& m_inputs;
  QString m_storePath;
  // What was kept, or tried, last: a window closing and the application quitting write it once.
  std::optional<std::array<core::SetupTexts, storage::kConfigurations>> m_kept;
  bool m_forgone = false;
};

}  // namespace vorlix::ui
