#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace vorlix::ui {

// Where the rider saves one kind of file: the desktop's file dialog, opening in the folder used
// last, proposing a name, and giving the path a suffix of its kind. Every window saves its files
// through one of these, so that all of them ask and name alike.
class SaveFile : public QObject {
  Q_OBJECT

 public:
  // A kind of file the dialog offers, as its filter names it ("Documents PDF (*.pdf)"), with its
  // suffix ("pdf").
  struct Kind {
    std::string_view filter;
    std::string_view suffix;
  };
  // What the dialog answered: the path, empty when the rider cancelled, and the kind chosen in
  // it, counted in the order the kinds were given.
  struct Answer {
    Answer(QString chosen = {}, std::size_t kindChosen = 0)  // NOLINT: a path alone is an answer
        : path(std::move(chosen)), kind(kindChosen) {}
    QString path;
    std::size_t kind;
  };
  // Asks where to save, the proposed path given. The desktop's file dialog, unless a test
  // answers in its place.
  using Question = std::function<Answer(const QString& proposed)>;

  // The first kind is proposed. The dialog opens in `folder` the first time.
  SaveFile(const QString& name, std::string_view title, std::span<const Kind> kinds,
           const QString& folder, QObject* parent);

  // Asks where to save a file proposed as `fileName`, over `over`. A name whose suffix is not one
  // of the kinds' gets the suffix of the kind chosen added ("feuille.txt" becomes
  // "feuille.txt.pdf"). Empty when the rider cancels.
  QString ask(const QString& fileName, QWidget* over);
  // Writes a file: `write` is given the path and returns what went wrong, or an empty text.
  using Write = std::function<QString(const QString& path)>;
  // Told what came of a save: the path, and what went wrong (empty once the file is written).
  using Done = std::function<void(const QString& path, const QString& problem)>;
  // The flow of every file the program saves: asks where, as `ask` does, has `write` write it
  // there, and tells `done` what came of it. Nothing is written, nor told, when the rider
  // cancels.
  void save(const QString& fileName, QWidget* over, const Write& write, const Done& done);
  // The warning of a save that failed, over `over`, under the dialog's title: `text` with the
  // path for "%1" and why for "%2".
  void warn(QWidget* over, std::string_view text, const QString& path,
            const QString& problem) const;
  // Whether a path has the suffix of the kind at `index`.
  bool isOfKind(const QString& path, std::size_t index) const;

  const QString& folder() const { return m_folder; }
  void setFolder(const QString& folder) { m_folder = folder; }
  void setQuestion(Question ask) { m_ask = std::move(ask); }

 private:
  Answer askDialog(const QString& proposed) const;

  QString m_title;
  std::vector<Kind> m_kinds;
  QString m_folder;
  Question m_ask;
  QWidget* m_over = nullptr;  // the window the dialog opens over, while it is asked
};

}  // namespace vorlix::ui
