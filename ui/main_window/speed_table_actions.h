#pragma once

#include <QList>
#include <QObject>
#include <optional>

#include "ui/configuration/configuration_reader.h"
#include "ui/main_window/speed_table_copy.h"
#include "ui/main_window/table_window.h"

class QAction;
class QWidget;

namespace vorlix::ui {

class Form;
class SaveFile;

// What the speed table offers in the context menus of its frame and of its fields, after the
// fields' own edit entries: "Copier le tableau" (also Ctrl+Shift+C anywhere in the window),
// "Copier en texte" and "Enregistrer le tableau…", then the entries of others given as `more`.
// The copies are of what the window shows, the text's heading naming the configurations the
// table was calculated for; the file is written after calculating, as "Calculez" does, so that
// the file and the window agree.
class SpeedTableActions : public QObject {
  Q_OBJECT

 public:
  SpeedTableActions(const Form& form, const ConfigurationReader& inputs, TableWindow window,
                    const QList<QAction*>& more);

  // Handlers, named after what they do.
  void copyTableClick();
  void copyTableAsTextClick();
  void saveTableClick();
  // "Calculez" has written the table: its numbers are of the configurations as they are now.
  void tableCalculated();

 private:
  // The texts the table's numbers were calculated from; before any "Calculez", as typed now.
  ConfigurationTexts calculatedTexts() const;

  const Form& m_form;
  ConfigurationReader m_inputs;
  TableWindow m_window;
  SaveFile* m_csvFile;
  QList<QAction*> m_actions;
  std::optional<ConfigurationTexts> m_calculated;
};

}  // namespace vorlix::ui
