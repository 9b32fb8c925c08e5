#pragma once

#include <QFileDialog>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/setup.h"
#include "ui/analysis_window/analysis_inputs.h"
#include "ui/analysis_window/setup_file.h"
#include "ui/analysis_window/setup_store.h"

class QPushButton;
class QTableWidget;

namespace vorlix::ui {

class MessageLabel;

// "Réglages": the rider's saved setups, newest first. Each button saves a configuration under a
// name, loads a setup into one (writing its six texts into the combo boxes and the correction
// field, nothing else), renames, deletes, exports the chosen setups to a .vorlix file or imports
// one. Every action says in the tab what it did.
class SetupsTab : public QWidget {
  Q_OBJECT

 public:
  // Asks which file to export to (a proposed path given) or to import from; empty when the
  // rider cancels. The desktop's file dialog, unless a test answers in its place.
  using PathQuestion =
      std::function<QString(QFileDialog::AcceptMode mode, const QString& proposed)>;

  SetupsTab(const AnalysisInputs& inputs, const QString& storePath, QWidget* parent);

  void setPathQuestion(PathQuestion ask) { m_askPath = std::move(ask); }
  // For a .vorlix file opened from the file manager: says what it holds and asks whether to
  // import it.
  void offerImport(const QString& path);

  // Handlers, named after what they do.
  void saveSetupClick(int configuration);
  void loadSetupClick(int configuration);
  void renameSetupClick();
  void deleteSetupClick();
  void exportSetupsClick();
  void importSetupsClick();
  void setupListDoubleClick(int row);
  void setupListSelectionChange();

 private:
  core::SetupTexts read(int configuration) const;
  void load(const core::Setup& setup, int configuration);
  void importSetups(const QString& path, const SetupFileContents& contents);
  // The names of the chosen rows, in the list's order.
  QStringList chosenNames() const;
  // The name the rider types, trimmed; none when the rider cancels or the name breaks the name
  // rules, which the tab then reports.
  std::optional<QString> askName(const QString& title, const QString& proposed,
                                 const QString& accept);
  bool confirm(const QString& title, const QString& question, const QString& accept);
  void showSetups(const std::vector<std::string>& chosen);
  void report(const QString& message, const SetupStore::Saved& saved = {});

  const AnalysisInputs& m_inputs;
  SetupStore m_store;
  PathQuestion m_askPath;
  QString m_folder;  // where the file dialogs open, the last folder used
  QTableWidget* m_list;
  QPushButton* m_save1;
  QPushButton* m_save2;
  QPushButton* m_load1;
  QPushButton* m_load2;
  QPushButton* m_rename;
  QPushButton* m_delete;
  QPushButton* m_export;
  QPushButton* m_import;
  MessageLabel* m_message;
};

}  // namespace vorlix::ui
