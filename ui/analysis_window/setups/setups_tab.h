#pragma once

#include <optional>

#include "core/setup.h"
#include "storage/setup_file.h"
#include "storage/setup_store.h"
#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QPushButton;
class QTableWidget;

namespace vorlix::ui {

class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;
class OpenFile;
class SaveFile;

// "Réglages": the rider's saved setups, newest first. Each button saves a configuration under a
// name, loads a setup into one (writing its six texts into the combo boxes and the correction
// field, nothing else), renames, deletes, exports the chosen setups to a .vorlix file or imports
// one. Every action says in the tab what it did.
class SetupsTab : public AnalysisTab {
  Q_OBJECT

 public:
  SetupsTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
            const QString& storePath, QWidget* parent);

  // The list does not depend on the main window's inputs.
  void refresh() override {}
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
  // Builders, in the order the tab shows them.
  void buildList();
  void buildButtons();
  void layOut();
  void connectHandlers();

  void load(const core::Setup& setup, int configuration);
  void importSetups(const QString& path, const storage::SetupFileContents& contents);
  // The names of the chosen rows, in the list's order.
  QStringList chosenNames() const;
  // The name the rider types, trimmed; none when the rider cancels or the name breaks the name
  // rules, which the tab then reports.
  std::optional<QString> askName(const QString& title, const QString& proposed,
                                 const QString& accept);
  // What Enter alone answers.
  enum class DefaultAnswer { Cancel, Accept };
  bool confirm(const QString& title, const QString& question, const QString& accept,
               DefaultAnswer byDefault);
  void showSetups(const std::vector<std::string>& chosen);
  storage::SetupStore::Saved save(const std::vector<core::SetupChange>& changes);
  // Says what a save did: `done` once the file holds it; else `pending`, that it is only in the
  // list, and why.
  void reportSave(const QString& done, const QString& pending,
                  const storage::SetupStore::Saved& saved);
  void report(const QString& message, const storage::SetupStore::Saved& saved = {});

  const ConfigurationReader& m_inputs;
  const ConfigurationWriter& m_writer;
  storage::SetupStore m_store;
  // Where the chosen setups are exported, and where setups are imported from: each starts in the
  // folder the other used last.
  SaveFile* m_exportFile;
  OpenFile* m_importFile;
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
