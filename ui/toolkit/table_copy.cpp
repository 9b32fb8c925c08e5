#include "ui/toolkit/table_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>
#include <QTableView>

namespace vorlix::ui {
namespace {

// Characters that end a cell or a row in some spreadsheet: tab, line breaks and every other
// control character, and the line and paragraph separators.
QString OneLine(QString text) {
  for (QChar& c : text) {
    const QChar::Category category = c.category();
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph) {
      c = ' ';
    }
  }
  return text;
}

QString Header(const QAbstractItemModel* model, int section, Qt::Orientation orientation) {
  return OneLine(model->headerData(section, orientation, Qt::DisplayRole).toString());
}

// Answers the desktop's Copy in the table it watches.
class WholeTableCopy : public QObject {
 public:
  explicit WholeTableCopy(QTableView* table) : QObject(table), m_table(table) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched != m_table || !key ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      return false;
    }
    // The table takes the key before any shortcut of the window.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
      QApplication::clipboard()->setText(TableText(m_table));
    }
    return true;
  }

 private:
  QTableView* m_table;
};

}  // namespace

QString TableText(const QTableView* table) {
  const QAbstractItemModel* model = table->model();
  const bool rowHeaders = !table->verticalHeader()->isHidden();
  QString text;
  const auto line = [&text](const QStringList& cells) {
    text += cells.join(QLatin1Char('\t'));
    text += QLatin1Char('\n');
  };
  QStringList headers;
  if (rowHeaders) {
    headers << QString();
  }
  for (int column = 0; column < model->columnCount(); ++column) {
    headers << Header(model, column, Qt::Horizontal);
  }
  line(headers);
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    if (rowHeaders) {
      cells << Header(model, row, Qt::Vertical);
    }
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << OneLine(model->index(row, column).data(Qt::DisplayRole).toString());
    }
    line(cells);
  }
  return text;
}

void CopyWholeTable(QTableView* table) {
  table->installEventFilter(new WholeTableCopy(table));
}

}  // namespace vorlix::ui
