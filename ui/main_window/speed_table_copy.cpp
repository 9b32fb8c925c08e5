#include "speed_table_copy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <array>
#include <memory>
#include <string_view>

#include "form.h"
#include "form1_layout.h"

namespace vorlix::ui {
namespace {

// The labels on the left of each row, in the order the rows stand.
constexpr std::array<std::array<std::string_view, 2>, 4> kRowLabels = {{
    {"Label12", ""},
    {"Label13", "Label50"},  // "Vitesse 1", "Km/h"
    {"Label40", "Label51"},  // "Vitesse 2", "Km/h"
    {"Label43", ""},
}};

constexpr std::string_view kCopyText = "Copier le tableau";

// Characters that end a cell or a row in some spreadsheet: tab, line feed, carriage return and
// every other control character (vertical tab, form feed, NUL, ESC, U+0085), and the line and
// paragraph separators U+2028 and U+2029.
bool BreaksACell(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

// The text a control shows, on one line so that it stays one cell.
QString Shown(const Form& form, std::string_view name) {
  QWidget* control = form.widget(name);
  QString text;
  if (auto* field = qobject_cast<QLineEdit*>(control)) {
    text = field->text();
  } else {
    text = form.get<QLabel>(name)->text();
  }
  for (QChar& c : text) {
    if (BreaksACell(c)) {
      c = ' ';
    }
  }
  return text;
}

QString RowLabel(const Form& form, std::size_t row) {
  QString label = Shown(form, kRowLabels[row][0]);
  if (!kRowLabels[row][1].empty()) {
    label += ' ' + Shown(form, kRowLabels[row][1]);
  }
  return label;
}

}  // namespace

QString SpeedTableText(const Form& form) {
  QString text;
  for (std::size_t row = 0; row < kRowLabels.size(); ++row) {
    QStringList cells = {RowLabel(form, row)};
    for (const form1::SpeedColumn& column : form1::kSpeedColumns) {
      const std::array<std::string_view, 4> names = {column.header, column.speed1, column.speed2,
                                                     column.difference};
      cells << Shown(form, names[row]);
    }
    text += cells.join('\t') + '\n';
  }
  return text;
}

void InstallSpeedTableCopy(const Form& form, QWidget* window, const QList<QAction*>& more) {
  auto* copy = new QAction(QString::fromUtf8(kCopyText), window);
  copy->setObjectName(QStringLiteral("CopySpeedTable"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QObject::connect(copy, &QAction::triggered, window,
                   [&form] { QGuiApplication::clipboard()->setText(SpeedTableText(form)); });
  window->addAction(copy);
  const QList<QAction*> entries = QList<QAction*>{copy} + more;

  // The labels and lines of the table pass a right click on to their frame.
  QWidget* frame = form.widget("Frame3");
  frame->setContextMenuPolicy(Qt::ActionsContextMenu);
  frame->addActions(entries);
  for (QLineEdit* field : frame->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field,
                     [field, entries](const QPoint& position) {
                       const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
                       menu->addSeparator();
                       menu->addActions(entries);
                       menu->exec(field->mapToGlobal(position));
                     });
  }
}

}  // namespace vorlix::ui
