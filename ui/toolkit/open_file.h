#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace vorlix::ui {

// Where the rider opens one kind of file from: the desktop's file dialog, in the folder used last
// (the Documents folder the first time), showing the files of its kind. Every window opens its
// files through one of these, so that all of them ask alike.
class OpenFile : public QObject {
  Q_OBJECT

 public:
  // Asks which file to open, the folder to open in given; empty when the rider cancels. The
  // desktop's file dialog, unless a test answers in its place.
  using Question = std::function<QString(const QString& folder)>;

  // `filter` as the dialog names the kinds it shows ("Réglages Vorlix (*.vorlix)").
  OpenFile(const QString& name, std::string_view title, std::string_view filter, QObject* parent);

  // The file the rider chose, over `over`, or an empty path; the next question opens in its
  // folder.
  QString ask(QWidget* over);

  const QString& folder() const { return m_folder; }
  void setFolder(const QString& folder) { m_folder = folder; }
  void setQuestion(Question ask) { m_ask = std::move(ask); }

 private:
  QString m_title;
  QString m_filter;
  QString m_folder;
  Question m_ask;
  QWidget* m_over = nullptr;  // the window the dialog opens over, while it is asked
};

// The rider's Documents folder, or the home folder where there is none.
QString DocumentsFolder();

}  // namespace vorlix::ui
