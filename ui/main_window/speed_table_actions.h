#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace vorlix::ui {

class Form;

// What the speed table offers in the context menus of its frame and of its fields, after the
// fields' own edit entries: "Copier le tableau" (also Ctrl+Shift+C anywhere in the window),
// "Copier en texte" and "Enregistrer le tableau…", then the entries of others given as `more`.
class SpeedTableActions : public QObject {
  Q_OBJECT

 public:
  // Asks where to save the table, a proposed path given; empty when the rider cancels. The
  // desktop's file dialog, unless a test answers in its place.
  using PathQuestion = std::function<QString(const QString& proposed)>;

  SpeedTableActions(const Form& form, QWidget* window, char decimalSeparator,
                    const QList<QAction*>& more);

  void setPathQuestion(PathQuestion ask) { m_askPath = std::move(ask); }

  // Handlers, named after what they do.
  void copyTableClick();
  void copyTableAsTextClick();
  void saveTableClick();

 private:
  const Form& m_form;
  QWidget* m_window;
  char m_decimalSeparator;
  PathQuestion m_askPath;
  QString m_folder;  // where the file dialog opens, the last folder used
  QList<QAction*> m_actions;
};

}  // namespace vorlix::ui
