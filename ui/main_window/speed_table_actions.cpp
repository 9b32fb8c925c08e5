/*
 * Puts the speed table on the clipboard or in a CSV file, from menu entries shared by the table's
 * frame and its line edits. The handlers get their text from the functions of speed_table_copy.h,
 * which read the form's controls as they stand, and report through the window's confirm. Copying
 * leaves the table as it is, while saving calculates first. The texts kept by tableCalculated let
 * the aligned copy name the configurations behind the numbers, even after a field has been edited.
 */
#include "ui/main_window/speed_table_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "storage/whole_file.h"
#include "ui/main_window/speed_table_copy.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/form.h"
#include "ui/toolkit/menu_actions.h"
#include "ui/toolkit/save_file.h"
#include "ui/toolkit/short_path.h"

namespace vorlix::ui {
namespace {

// The table's entries, in the order the menus show them.
// clang-format off
constexpr auto kTableActions = std::to_array<MenuAction<SpeedTableActions>>({
  {"CopySpeedTable",       "Copier le tableau",       Qt::CTRL | Qt::SHIFT | Qt::Key_C, &SpeedTableActions::copyTableClick},
  {"CopySpeedTableAsText", "Copier en texte",         {},                               &SpeedTableActions::copyTableAsTextClick},
  {"SaveSpeedTable",       "Enregistrer le tableau…", {},                               &SpeedTableActions::saveTableClick},
});
// clang-format on

constexpr std::string_view kSaveTitle = "Enregistrer le tableau";
constexpr std::array<SaveFile::Kind, 1> kCsv = {{{"Tableaux CSV (*.csv)", "csv"}}};
constexpr std::string_view kFileName = "Tableau des vitesses.csv";
constexpr std::string_view kSaveFailed = "Le tableau n'a pas pu être enregistré dans %1 : %2.";
// What the entries say under the table once done; a path as ShortPath shows it.
constexpr std::string_view kTableCopied = "Tableau copié";
constexpr std::string_view kTextCopied = "Tableau copié en texte";
constexpr std::string_view kTableSaved = "Tableau enregistré : %1";

}  // namespace

// The base class reads window.window before the parameter is moved from, so the body has to use
// m_window. The form is held by reference and must outlive this object; the reader is copied.
SpeedTableActions::SpeedTableActions(const Form& form, const ConfigurationReader& inputs,
                                     TableWindow window, const QList<QAction*>& more)
    : QObject(window.window),
      m_form(form),
      m_inputs(inputs),
      m_window(std::move(window)),
      m_csvFile(new SaveFile(QStringLiteral("SpeedTableFile"), kSaveTitle, kCsv, QDir::homePath(),
                             this)) {
  m_actions = MakeMenuActions<SpeedTableActions>(kTableActions, this, m_window.window) + more;

  // The labels and lines of the table pass a right click on to their frame.
  QWidget* frame = form.widget("Frame3");
  frame->setContextMenuPolicy(Qt::ActionsContextMenu);
  frame->addActions(m_actions);
  // A line edit opens its own edit menu on a right click, so the frame's entries are appended to
  // that menu here.
  for (QLineEdit* field : frame->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, field, [this, field](QPoint position) {
      // The caller owns the standard menu, built anew for each request; the shared actions outlive
      // it.
      const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
      menu->addSeparator();
      menu->addActions(m_actions);
      menu->exec(field->mapToGlobal(position));
    });
  }
}

void SpeedTableActions::copyTableClick() {
  QGuiApplication::clipboard()->setText(SpeedTableText(m_form));
  m_window.confirm(QString::fromUtf8(kTableCopied));
}

void SpeedTableActions::copyTableAsTextClick() {
  // If a field read 15 at the last tableCalculated and reads 16 now, the heading still says 15, as
  // the speeds shown do not reflect 16 yet.
  QGuiApplication::clipboard()->setText(
      SpeedTableAlignedText(m_form, calculatedTexts(), m_inputs.io().decimalSeparator()));
  m_window.confirm(QString::fromUtf8(kTextCopied));
}

void SpeedTableActions::saveTableClick() {
  m_csvFile->save(
      QString::fromUtf8(kFileName), m_window.window,
      [this](const QString& path) {
        // Has to come before SpeedTableCsv, which would otherwise write the old results beside
        // newly typed inputs.
        m_window.calculate();
        return storage::WriteWholeFile(path,
                                       SpeedTableCsv(m_form, m_inputs.io().decimalSeparator()));
      },
      [this](const QString& path, const QString& problem) {
        if (problem.isEmpty()) {
          m_window.confirm(QString::fromUtf8(kTableSaved).arg(ShortPath(path)));
          return;
        }
        // Replaces an earlier confirmation, which would otherwise contradict the warning.
        m_window.confirm(QString());
        m_csvFile->warn(m_window.window, kSaveFailed, path, problem);
      });
}

void SpeedTableActions::tableCalculated() {
  // Configuration 1 goes first, the order in which the heading numbers them.
  m_calculated = ConfigurationTexts{m_inputs.texts(1), m_inputs.texts(2)};
}

ConfigurationTexts SpeedTableActions::calculatedTexts() const {
  return m_calculated.value_or(ConfigurationTexts{m_inputs.texts(1), m_inputs.texts(2)});
}

}  // namespace vorlix::ui
