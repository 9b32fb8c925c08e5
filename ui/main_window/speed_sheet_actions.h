#pragma once

#include <QByteArray>

#include <QList>
#include <QObject>

#include "ui/configuration/configuration_reader.h"
#include "ui/main_window/table_window.h"

class QAction;
class QWidget;

namespace vorlix::ui {

class Form;
class SaveFile;

// The printed sheet of both configurations (speed_sheet.h), offered in the speed table's context
// menus: "Imprimer…" (also Ctrl+P in the main window and in the analysis window) opens the print
// dialog's preview of the page, "Enregistrer en PDF…" saves the same page as a PDF file. Both
// calculate first, as "Calculez" does, so that the sheet and the window agree. The print dialog's
// "Print to File" proposes the PDF where "Enregistrer en PDF…" would, and a file printed there
// counts as a PDF saved.
class SpeedSheetActions : public QObject {
  Q_OBJECT

 public:
  SpeedSheetActions(const Form& form, const ConfigurationReader& inputs, TableWindow window);

  // The entries, in the order the menus show them; each works in every window it is added to.
  const QList<QAction*>& actions() const { return m_actions; }

  // Handlers, named after what they do.
  void printClick();
  void savePdfClick();

 private:
  // The window a dialog opens over: the one the rider is in.
  QWidget* dialogParent() const;
  // The sheet as a PDF file's bytes.
  QByteArray sheetPdf() const;

  const Form& m_form;
  ConfigurationReader m_inputs;
  TableWindow m_window;
  SaveFile* m_pdfFile;
  QList<QAction*> m_actions;
};

}  // namespace vorlix::ui
