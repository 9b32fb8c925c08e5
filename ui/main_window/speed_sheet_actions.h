#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "ui/analysis_window/analysis_inputs.h"

class QAction;
class QWidget;

namespace vorlix::ui {

class Form;

// The printed sheet of both configurations (speed_sheet.h), offered in the speed table's context
// menus: "Imprimer…" (also Ctrl+P in the main window and in the analysis window) opens the print
// dialog's preview of the page, "Enregistrer en PDF…" saves the same page as a PDF file.
class SpeedSheetActions : public QObject {
  Q_OBJECT

 public:
  // Asks where to save the PDF, a proposed path given; empty when the rider cancels. The
  // desktop's file dialog, unless a test answers in its place.
  using PathQuestion = std::function<QString(const QString& proposed)>;

  SpeedSheetActions(const Form& form, const AnalysisInputs& inputs, QWidget* window);

  void setPathQuestion(PathQuestion ask) { m_askPath = std::move(ask); }
  // The entries, in the order the menus show them; each works in every window it is added to.
  const QList<QAction*>& actions() const { return m_actions; }

  // Handlers, named after what they do.
  void printClick();
  void savePdfClick();

 private:
  // The window a dialog opens over: the one the rider is in.
  QWidget* dialogParent() const;

  const Form& m_form;
  AnalysisInputs m_inputs;
  QWidget* m_window;
  PathQuestion m_askPath;
  QString m_folder;  // where the file dialog opens, the last folder used
  QList<QAction*> m_actions;
};

}  // namespace vorlix::ui
