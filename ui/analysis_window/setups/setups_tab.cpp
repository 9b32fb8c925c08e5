/*
 * Shows the stored setups in a table and carries out what the rider asks of them: save, load,
 * rename, delete, export and import. A handler that changes the list takes the chosen names from
 * the table, asks what it must, and passes a list of changes to save(); showSetups then fills the
 * table again from the store and selects the setups concerned, and reportSave says what happened.
 * Rows are tied to the store by the name in column 0 and not by their position, since sorting
 * moves them. Loading changes nothing in the store: it writes the texts through the configuration
 * writer. Both ways of importing, the button and offerImport, end in importSetups.
 */
#include "ui/analysis_window/setups/setups_tab.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <unordered_set>

#include "ui/analysis_window/setups/setups_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_writer.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/open_file.h"
#include "ui/toolkit/save_file.h"

namespace vorlix::ui {
namespace {

QString Quoted(const QString& name) {
  return QString::fromUtf8(analysis::kQuotedName).arg(name);
}

// At most this many names are listed in a message; the others are counted.
constexpr int kListedNames = 5;

// Seven names give the first five, then the text for others with 2; five names or fewer are listed
// whole.
QString NameList(const QStringList& names) {
  QString list = names.mid(0, kListedNames).join(QStringLiteral(", "));
  if (names.size() > kListedNames) {
    list +=
        QLatin1Char(' ') +
        QString::fromUtf8(analysis::kAndOthers).arg(QString::number(names.size() - kListedNames));
  }
  return list;
}

// A row of the list sorts by its name as the rider's language orders words, or by the time kept
// in kSortKey; the last session's setups come first, in the order of their configurations,
// whatever the column and the order.
class SetupItem : public QTableWidgetItem {
 public:
  // Set only on the items of the date column; an item without it is compared by its text.
  static constexpr int kSortKey = Qt::UserRole;
  static constexpr int kRank = Qt::UserRole + 1;  // 1 and 2 for the last session, 3 for others

  // Every cell of a row needs the rank, because a sort compares the items of the sorted column
  // alone.
  SetupItem(const QString& text, int rank) : QTableWidgetItem(text) { setData(kRank, rank); }

  // Compares the rank first, then the time if there is one, then the text.
  bool operator<(const QTableWidgetItem& other) const override {
    const int rank = data(kRank).toInt();
    const int otherRank = other.data(kRank).toInt();
    if (rank != otherRank) {
      // In descending order the view puts first the rows that compare greater.
      const bool ascending =
          tableWidget()->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
      // In descending order, rank 1 against rank 3 gives 1 > 3, false, and the reverse gives true:
      // rank 1 counts as the greater and so comes first. In ascending order it counts as the
      // lesser and comes first too.
      return ascending ? rank < otherRank : rank > otherRank;
    }
    // Both items belong to the same column, so where one has a key the other has one too. The
    // date's text would not do: written the locale's way, it does not sort by time.
    const QVariant key = data(kSortKey);
    if (key.isValid()) {
      return key.toLongLong() < other.data(kSortKey).toLongLong();
    }
    return text().localeAwareCompare(other.text()) < 0;
  }
};

// The one kind of file offered for export; exportSetupsClick puts the same extension on the name
// it proposes.
constexpr std::array<SaveFile::Kind, 1> kSetupFileKinds = {{
    {analysis::kFileFilter, "vorlix"},
}};

using Outcome = core::AppliedChange::Outcome;

// Copies the setup, so that the change keeps what the rider saw even once the store's list has
// moved on. Null, no setup of that name, becomes an empty optional.
std::optional<core::Setup> Seen(const core::Setup* setup) {
  return setup == nullptr ? std::nullopt : std::optional(*setup);
}

// The names of the setups the changes left in the list, to be chosen in it.
std::vector<std::string> Names(const std::vector<core::AppliedChange>& applied) {
  std::vector<std::string> names;
  for (const core::AppliedChange& change : applied) {
    names.push_back(change.name);
  }
  return names;
}

// What an import says it did: the setups added, under their name or another, and those the list
// already had.
QString ImportMessage(const std::vector<core::Setup>& setups,
                      const std::vector<core::AppliedChange>& applied, const QString& file) {
  QStringList added;    // as the file names them
  QStringList addedAs;  // as the list does
  QStringList renamed;
  int alreadyThere = 0;
  // applied[i] is the result for setups[i]: both lists must be in the same order, and `applied` no
  // longer than `setups`.
  for (std::size_t i = 0; i < applied.size(); ++i) {
    const QString name = QString::fromStdString(setups[i].name);
    if (applied[i].outcome == core::AppliedChange::Outcome::AlreadyThere) {
      ++alreadyThere;
      continue;
    }
    added << name;
    addedAs << QString::fromStdString(applied[i].name);
    if (applied[i].name != setups[i].name) {
      // Both names go in with one call to arg: in two calls, a "%2" inside the first name would be
      // taken for the place of the second.
      renamed << Text(analysis::kRenamedSetup).arg(name, QString::fromStdString(applied[i].name));
    }
  }
  QString message;
  // The text follows the number added. Of four setups with one already there and one renamed,
  // three are added: the text for several with 3, then the renamed one, then the sentence for the
  // 1 already there.
  if (added.isEmpty()) {
    message = setups.size() == 1
                  ? Text(analysis::kSetupAlreadyThere)
                        .arg(QString::fromStdString(setups.front().name), file)
                  : Text(analysis::kSetupsAlreadyThere).arg(file, QString::number(alreadyThere));
  } else if (added.size() == 1) {
    message = renamed.isEmpty()
                  ? Text(analysis::kSetupImported).arg(added.front(), file)
                  : Text(analysis::kSetupImportedAs).arg(added.front(), file, addedAs.front());
  } else {
    message = Text(analysis::kSetupsImported).arg(QString::number(added.size()), file);
    if (!renamed.isEmpty()) {
      message += Text(analysis::kSetupsRenamed).arg(NameList(renamed));
    }
  }
  // Where nothing was added, the message above is already about the setups that were there.
  if (!added.isEmpty() && alreadyThere > 0) {
    message += Text(analysis::kSomeAlreadyThere).arg(QString::number(alreadyThere));
  }
  return message;
}

}  // namespace

// The order of the calls matters: the list and the buttons must exist before they are laid out and
// connected, and showSetups, which also sets which buttons are enabled, needs them all.
SetupsTab::SetupsTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                     const QString& storePath, QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_writer(writer),
      m_store(storePath),
      m_exportFile(new SaveFile(QStringLiteral("SetupsExportFile"), analysis::kExportTitle,
                                kSetupFileKinds, DocumentsFolder(), this)),
      m_importFile(new OpenFile(QStringLiteral("SetupsImportFile"), analysis::kImportTitle,
                                analysis::kFileFilter, this)),
      m_message(Message(QStringLiteral("SetupMessage"), this)) {
  // showSetups does not touch the message, so what the store has to say at start stays in view
  // until the first report.
  m_message->setMessage(m_store.takeStartMessage());
  buildList();
  buildButtons();
  layOut();
  connectHandlers();
  showSetups({});
}

void SetupsTab::buildList() {
  m_list = new QTableWidget(0, 3, this);
  m_list->setObjectName(QStringLiteral("SetupList"));
  m_list->setAccessibleName(Text(analysis::kSetupListName));
  m_list->setHorizontalHeaderLabels({Text(analysis::kSetupNameColumn),
                                     Text(analysis::kSetupValuesColumn),
                                     Text(analysis::kSetupSavedColumn)});
  // A double click loads the setup instead of opening an editor; an edited name would no longer
  // match the store.
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // chosenNames asks for selected rows, which counts a row only when all its cells are selected.
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->verticalHeader()->hide();
  // The short form takes the room left by the name and the date.
  m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Newest first, at start and whenever the rider sorts by date again.
  m_list->horizontalHeaderItem(2)->setData(Qt::InitialSortOrderRole, Qt::DescendingOrder);
  m_list->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
  // Enabling sorting sorts at once by the header's indicator, so the indicator is set first.
  m_list->setSortingEnabled(true);
}

void SetupsTab::buildButtons() {
  // Makes one button of a pair: the number ends the object name, as in SaveConfiguration1, and
  // fills the place in the caption.
  const auto numbered = [this](const char* name, std::string_view text, int configuration) {
    return Button(QLatin1String(name) + QString::number(configuration),
                  Text(text).arg(configuration), this);
  };
  m_save1 = numbered("SaveConfiguration", analysis::kSaveSetup, 1);
  m_save2 = numbered("SaveConfiguration", analysis::kSaveSetup, 2);
  m_load1 = numbered("LoadConfiguration", analysis::kLoadSetup, 1);
  m_load2 = numbered("LoadConfiguration", analysis::kLoadSetup, 2);
  m_rename = Button(QStringLiteral("RenameSetup"), Text(analysis::kRenameSetup), this);
  m_delete = Button(QStringLiteral("DeleteSetup"), Text(analysis::kDeleteSetup), this);
  m_export = Button(QStringLiteral("ExportSetups"), Text(analysis::kExportSetups), this);
  m_import = Button(QStringLiteral("ImportSetups"), Text(analysis::kImportSetups), this);
}

void SetupsTab::layOut() {
  auto* buttons = new QVBoxLayout;
  // The order here is the order on the screen, and the gaps below depend on it.
  for (QPushButton* button :
       {m_save1, m_save2, m_load1, m_load2, m_rename, m_delete, m_export, m_import}) {
    buttons->addWidget(button);
    // A gap after each pair: saving, loading, changing and sharing.
    if (button == m_save2 || button == m_load2 || button == m_delete) {
      buttons->addSpacing(12);
    }
  }
  // Takes the spare height, which keeps the buttons together at the top beside a tall list.
  buttons->addStretch();
  auto* listAndButtons = new QHBoxLayout;
  listAndButtons->addWidget(m_list, 1);
  listAndButtons->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WrappedLabel(QStringLiteral("SetupsHelp"), Text(analysis::kSetupsHelp), this));
  layout->addLayout(listAndButtons, 1);
  layout->addWidget(m_message);
}

void SetupsTab::connectHandlers() {
  connect(m_save1, &QPushButton::clicked, this, [this] { saveSetupClick(1); });
  connect(m_save2, &QPushButton::clicked, this, [this] { saveSetupClick(2); });
  connect(m_load1, &QPushButton::clicked, this, [this] { loadSetupClick(1); });
  connect(m_load2, &QPushButton::clicked, this, [this] { loadSetupClick(2); });
  connect(m_rename, &QPushButton::clicked, this, &SetupsTab::renameSetupClick);
  connect(m_delete, &QPushButton::clicked, this, &SetupsTab::deleteSetupClick);
  connect(m_export, &QPushButton::clicked, this, &SetupsTab::exportSetupsClick);
  connect(m_import, &QPushButton::clicked, this, &SetupsTab::importSetupsClick);
  connect(m_list, &QTableWidget::cellDoubleClicked, this, &SetupsTab::setupListDoubleClick);
  connect(m_list, &QTableWidget::itemSelectionChanged, this, &SetupsTab::setupListSelectionChange);
}

// Saves what the configuration's fields hold now. Any step may end it early: a text too long, no
// usable name, or a replacement the rider declines. The store is changed only after all of them.
void SetupsTab::saveSetupClick(int configuration) {
  const QString number = QString::number(configuration);
  const core::SetupTexts texts = m_inputs.texts(configuration);
  // Checked before a name is asked for, so that the rider does not choose one for a setup that
  // cannot be saved. The first field over the limit is reported, by its caption.
  for (const core::SetupField& field : core::kSetupFields) {
    if (core::CharacterCount(texts.*field.text) > core::kMaxTextLength) {
      report(QString::fromUtf8(analysis::kTextTooLong).arg(m_inputs.caption(field.field), number));
      return;
    }
  }
  const std::string shortForm = core::ShortForm(texts, m_inputs.io().decimalSeparator());
  // The name proposed is the setup's short form, cut to the length a name may have before
  // unusedName gets it.
  const std::string proposed =
      m_store.list().unusedName(core::FirstCharacters(shortForm, core::kMaxNameLength));
  const QString title = QString::fromUtf8(analysis::kSaveSetup).arg(number);
  const std::optional<QString> answer =
      askName(title, QString::fromStdString(proposed), QString::fromUtf8(analysis::kSave));
  // Empty when the rider cancelled, and also when the name was refused; askName has then already
  // said why.
  if (!answer) {
    return;
  }
  const QString name = *answer;
  // Looked up before saving, for the question and for `seen` below. The question quotes the name
  // as stored, not as typed.
  const core::Setup* existing = m_store.list().find(name.toStdString());
  if (existing != nullptr &&
      !confirm(title,
               QString::fromUtf8(analysis::kReplaceQuestion)
                   .arg(QString::fromStdString(existing->name), number),
               QString::fromUtf8(analysis::kReplace), DefaultAnswer::Cancel)) {
    return;
  }
  // Kept apart because `existing` comes from the store's list, which save() may change; the
  // pointer is not used after it.
  const bool replacing = existing != nullptr;
  // `seen` is the setup the rider agreed to replace, or nothing for a new name. `savedAt` is in
  // milliseconds, the unit the date column sorts by. The decimal separator is kept with the texts
  // so that load can convert them for another locale.
  const storage::SetupStore::Saved saved =
      save({{.kind = core::SetupChange::Kind::Put,
             .setup = {.name = name.toStdString(),
                       .texts = texts,
                       .savedAt = QDateTime::currentMSecsSinceEpoch(),
                       .decimalSeparator = m_inputs.io().decimalSeparator()},
             .seen = Seen(existing)}});
  // By the names in the result, since the store may have given the setup another one than was
  // typed.
  showSetups(Names(saved.applied));
  const QString pending =
      QString::fromUtf8(replacing ? analysis::kSetupNotYetReplaced : analysis::kSetupNotYetSaved)
          .arg(number, name);
  // A save refused whole has no results, hence the test before front(). Otherwise the one change
  // sent has its result there.
  if (!saved.applied.empty() && saved.applied.front().outcome == Outcome::NameTakenMeanwhile) {
    reportSave(QString::fromUtf8(analysis::kSetupSavedAsMeanwhile)
                   .arg(number, name, QString::fromStdString(saved.applied.front().name)),
               pending, saved);
    return;
  }
  reportSave(QString::fromUtf8(replacing ? analysis::kSetupReplaced : analysis::kSetupSaved)
                 .arg(number, name),
             pending, saved);
}

// Does nothing unless exactly one row is chosen, the same rule that enables the button.
void SetupsTab::loadSetupClick(int configuration) {
  const QStringList chosen = chosenNames();
  if (chosen.size() != 1) {
    return;
  }
  if (const core::Setup* setup = m_store.list().find(chosen.first().toStdString())) {
    load(*setup, configuration);
  }
}

// A double click loads into configuration 1. The name is read from the row because a row's number
// is its place in the sort, not in the store.
void SetupsTab::setupListDoubleClick(int row) {
  const QTableWidgetItem* name = m_list->item(row, 0);
  if (name == nullptr) {
    return;
  }
  if (const core::Setup* setup = m_store.list().find(name->text().toStdString())) {
    load(*setup, 1);
  }
}

void SetupsTab::renameSetupClick() {
  const QStringList chosen = chosenNames();
  if (chosen.size() != 1) {
    return;
  }
  const core::Setup* found = m_store.list().find(chosen.first().toStdString());
  if (found == nullptr) {
    return;
  }
  // A copy, so that only the name changes: texts, date and separator go back to the store as they
  // were.
  core::Setup renamed = *found;
  const QString old = QString::fromStdString(renamed.name);
  const std::optional<QString> answer = askName(QString::fromUtf8(analysis::kRenameTitle).arg(old),
                                                old, QString::fromUtf8(analysis::kRenameSetup));
  if (!answer) {
    return;
  }
  const QString name = *answer;
  // The same name again is no change, so nothing is written or reported.
  if (name == old) {
    return;
  }
  // The setup found may be the very one being renamed, when the new name folds to the same form as
  // the old. Only a different setup blocks the name.
  const core::Setup* other = m_store.list().find(name.toStdString());
  if (other != nullptr && storage::FoldedName(other->name) != storage::FoldedName(renamed.name)) {
    report(QString::fromUtf8(analysis::kNameUsed).arg(QString::fromStdString(other->name)));
    return;
  }
  renamed.name = name.toStdString();
  // `seen` is the setup before the change and `setup` the same one with its new name. `found` is
  // copied here, before the store's list can change.
  const storage::SetupStore::Saved saved =
      save({{.kind = core::SetupChange::Kind::Rename, .setup = renamed, .seen = *found}});
  const QString pending = QString::fromUtf8(analysis::kNotYetRenamed).arg(old, name);
  // Refused whole: there is no result to read, and the table still shows the list as it was.
  if (saved.applied.empty()) {
    reportSave({}, pending, saved);
    return;
  }
  const core::AppliedChange& applied = saved.applied.front();
  const QString newName = QString::fromStdString(applied.name);
  showSetups({applied.name});
  switch (applied.outcome) {
    case Outcome::ChangedMeanwhile:
      reportSave(QString::fromUtf8(analysis::kNotRenamedChanged).arg(old), pending, saved);
      break;
    // The message needs three names here: the old one, the one typed and the one the store gave.
    case Outcome::NameTakenMeanwhile:
      reportSave(QString::fromUtf8(analysis::kSetupRenamedAsMeanwhile).arg(old, name, newName),
                 pending, saved);
      break;
    default:
      reportSave(QString::fromUtf8(analysis::kSetupRenamed).arg(old, newName), pending, saved);
  }
}

// Deletes all the chosen setups with one question and one save. Each removal carries the setup as
// the rider saw it, and one changed since then is kept and named in the message.
void SetupsTab::deleteSetupClick() {
  const QStringList chosen = chosenNames();
  if (chosen.isEmpty()) {
    return;
  }
  const QString question =
      chosen.size() == 1
          ? QString::fromUtf8(analysis::kDeleteQuestion).arg(chosen.first())
          : QString::fromUtf8(analysis::kDeleteManyQuestion).arg(QString::number(chosen.size()));
  if (!confirm(QString::fromUtf8(analysis::kDeleteSetup), question,
               QString::fromUtf8(analysis::kDeleteSetup), DefaultAnswer::Cancel)) {
    return;
  }
  // Results are matched to this list by position, so it must not be reordered after the save. A
  // name the store no longer finds is left out.
  std::vector<core::SetupChange> changes;
  for (const QString& name : chosen) {
    if (const core::Setup* setup = m_store.list().find(name.toStdString())) {
      changes.push_back({.kind = core::SetupChange::Kind::Remove, .setup = {}, .seen = *setup});
    }
  }
  const storage::SetupStore::Saved saved = save(changes);
  QStringList deleted;
  QStringList kept;  // changed by another Vorlix meanwhile
  // The name comes from `seen`, as a removal leaves `setup` empty. If the save was refused whole
  // the loop does not run, both lists stay empty and so does the message.
  for (std::size_t i = 0; i < saved.applied.size(); ++i) {
    (saved.applied[i].outcome == Outcome::ChangedMeanwhile ? kept : deleted)
        << QString::fromStdString(changes[i].seen->name);
  }
  QStringList quoted;
  for (const QString& name : kept) {
    quoted << Quoted(name);
  }
  QString message;
  if (deleted.size() == 1) {
    message = QString::fromUtf8(analysis::kSetupDeleted).arg(deleted.first());
  } else if (deleted.size() > 1) {
    message = QString::fromUtf8(analysis::kSetupsDeleted).arg(QString::number(deleted.size()));
  }
  // With four setups removed and one of them changed meanwhile, the message counts 3 deleted and
  // then names the one kept. If all were changed, a single sentence says that none was deleted.
  if (!kept.isEmpty()) {
    message = deleted.isEmpty()
                  ? QString::fromUtf8(analysis::kNoneDeletedChanged).arg(NameList(quoted))
                  : message + QString::fromUtf8(analysis::kSomeKeptChanged).arg(NameList(quoted));
  }
  // Setups that were kept are selected again; a name no longer in the list matches no row.
  showSetups(Names(saved.applied));
  reportSave(
      message,
      changes.size() == 1
          ? QString::fromUtf8(analysis::kNotYetDeleted).arg(chosen.first())
          : QString::fromUtf8(analysis::kNotYetDeletedMany).arg(QString::number(changes.size())),
      saved);
}

// Writes the chosen setups to one file. A single setup proposes its own name for the file, several
// propose a general one.
void SetupsTab::exportSetupsClick() {
  const QStringList chosen = chosenNames();
  if (chosen.isEmpty()) {
    return;
  }
  // A name may hold a slash, which a file name cannot.
  QString fileName =
      chosen.size() == 1 ? chosen.first() : QString::fromUtf8(analysis::kExportFileName);
  fileName.replace(QLatin1Char('/'), QLatin1Char('-'));
  // The callbacks below hold `setups` and `chosen` by reference, so they may run only while this
  // method does.
  std::vector<core::Setup> setups;
  for (const QString& name : chosen) {
    if (const core::Setup* setup = m_store.list().find(name.toStdString())) {
      setups.push_back(*setup);
    }
  }
  // What the export did is said in the tab, as every action of the list is, a failure too.
  m_exportFile->save(
      fileName + QStringLiteral(".vorlix"), this,
      [&setups](const QString& path) { return storage::WriteSetupFile(path, setups); },
      [this, &chosen](const QString& path, const QString& problem) {
        const QString shown = QDir::toNativeSeparators(path);
        // An empty problem means the file was written.
        if (!problem.isEmpty()) {
          report(Text(analysis::kExportFailed).arg(shown, problem));
        } else if (chosen.size() == 1) {
          report(Text(analysis::kSetupExported).arg(chosen.first(), shown));
        } else {
          report(Text(analysis::kSetupsExported).arg(QString::number(chosen.size()), shown));
        }
      });
}

// The two file dialogs share a folder: this one opens where the export's is, and the folder picked
// is handed back. Cancelling leaves the export's folder as it was.
void SetupsTab::importSetupsClick() {
  m_importFile->setFolder(m_exportFile->folder());
  const QString path = m_importFile->ask(this);
  if (path.isEmpty()) {
    return;
  }
  m_exportFile->setFolder(m_importFile->folder());
  // A file that could not be read is not tested for here: importSetups reports its problem.
  importSetups(path, storage::ReadSetupFile(path, storage::SetupSource::Shared));
}

// Imports a file whose path is already known, after asking; importSetupsClick asks nothing more
// once the file is picked.
void SetupsTab::offerImport(const QString& path) {
  const storage::SetupFileContents contents =
      storage::ReadSetupFile(path, storage::SetupSource::Shared);
  // A file with a problem skips the question, as there is nothing to agree to, and goes on to
  // importSetups to be refused there.
  if (contents.problem.isEmpty()) {
    QStringList names;
    for (const core::Setup& setup : contents.setups) {
      names << Quoted(QString::fromStdString(setup.name));
    }
    const QString question = QString::fromUtf8(analysis::kImportQuestion)
                                 .arg(QFileInfo(path).fileName(), NameList(names));
    // The rider opened the file to import it.
    if (!confirm(QString::fromUtf8(analysis::kImportTitle), question,
                 QString::fromUtf8(analysis::kImport), DefaultAnswer::Accept)) {
      return;
    }
  }
  importSetups(path, contents);
}

// The common end of both imports: refuses a file with a problem, otherwise adds all its setups in
// one save.
void SetupsTab::importSetups(const QString& path, const storage::SetupFileContents& contents) {
  const QString file = QFileInfo(path).fileName();
  if (!contents.problem.isEmpty()) {
    report(QString::fromUtf8(analysis::kImportRefused).arg(file, contents.problem));
    return;
  }
  // Built in the file's order, which ImportMessage relies on to pair each result with its setup.
  std::vector<core::SetupChange> changes;
  for (const core::Setup& setup : contents.setups) {
    // Add and not Put, with nothing seen: an import does not ask to replace a setup. The result
    // tells whether it was added, under which name, or was already there.
    changes.push_back({.kind = core::SetupChange::Kind::Add, .setup = setup, .seen = std::nullopt});
  }
  const storage::SetupStore::Saved saved = save(changes);
  // Refused whole: beyond the list's limit.
  if (saved.applied.empty()) {
    report(QString::fromUtf8(analysis::kImportRefused).arg(file, saved.reason));
    return;
  }
  const QString message = ImportMessage(contents.setups, saved.applied, file);
  // Selects what the file held, the setups that were already there included, so the rider finds
  // them in a long list.
  showSetups(Names(saved.applied));
  reportSave(message,
             contents.setups.size() == 1
                 ? QString::fromUtf8(analysis::kNotYetImported)
                       .arg(QString::fromStdString(contents.setups.front().name), file)
                 : QString::fromUtf8(analysis::kNotYetImportedMany)
                       .arg(QString::number(contents.setups.size()), file),
             saved);
}

// Loading and renaming need exactly one setup, deleting and exporting at least one. Saving and
// importing do not depend on the selection, so their buttons are left alone.
void SetupsTab::setupListSelectionChange() {
  const qsizetype chosen = chosenNames().size();
  m_load1->setEnabled(chosen == 1);
  m_load2->setEnabled(chosen == 1);
  m_rename->setEnabled(chosen == 1);
  m_delete->setEnabled(chosen > 0);
  m_export->setEnabled(chosen > 0);
}

void SetupsTab::load(const core::Setup& setup, int configuration) {
  // Texts typed in another locale are written as they read here.
  m_writer.writeSetup(configuration, setup.name,
                      core::TextsReadWith(setup, m_inputs.io().decimalSeparator()));
  report(QString::fromUtf8(analysis::kSetupLoaded)
             .arg(QString::fromStdString(setup.name), QString::number(configuration)));
}

QStringList SetupsTab::chosenNames() const {
  // Selected rows come in no order to rely on. Sorting them by row makes questions, messages and
  // exported files follow the order on the screen.
  QModelIndexList rows = m_list->selectionModel()->selectedRows(0);
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList names;
  for (const QModelIndex& row : rows) {
    names << m_list->item(row.row(), 0)->text();
  }
  return names;
}

// Asks for a name once. An empty result means that the rider cancelled or that the name was
// refused; in the second case the reason is already in the tab, so callers just stop.
std::optional<QString> SetupsTab::askName(const QString& title, const QString& proposed,
                                          const QString& accept) {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("SetupName"));
  dialog.setWindowTitle(title);
  dialog.setLabelText(QString::fromUtf8(analysis::kSetupNameLabel));
  dialog.setTextValue(proposed);
  dialog.setOkButtonText(accept);
  dialog.setCancelButtonText(QString::fromUtf8(analysis::kCancel));
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  // Trimmed before it is checked, so that a name of spaces alone counts as empty and outer spaces
  // are never stored.
  const QString name = dialog.textValue().trimmed();
  const storage::NameRefusal refusal = storage::RefuseName(name, storage::NameOrigin::Typed);
  // Only None returns a name; each of the other reasons reports its own message and falls to the
  // empty result at the end.
  switch (refusal.reason) {
    case storage::NameRefusal::Reason::None:
      return name;
    case storage::NameRefusal::Reason::Length:
      report(Text(analysis::kBadSetupName));
      break;
    case storage::NameRefusal::Reason::Hides:
      report(Text(analysis::kSetupNameHides).arg(refusal.hides));
      break;
    case storage::NameRefusal::Reason::LastSession:
      report(Text(analysis::kLastSessionNameTaken).arg(name));
      break;
  }
  return std::nullopt;
}

// Asks a question with two buttons and returns true only for the accepting one.
bool SetupsTab::confirm(const QString& title, const QString& question, const QString& accept,
                        DefaultAnswer byDefault) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("SetupQuestion"));
  QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
  yes->setObjectName(QStringLiteral("Accept"));
  QPushButton* no = box.addButton(QString::fromUtf8(analysis::kCancel), QMessageBox::RejectRole);
  no->setObjectName(QStringLiteral("Cancel"));
  // Enter alone never replaces nor deletes; it imports a file the rider opened.
  box.setDefaultButton(byDefault == DefaultAnswer::Accept ? yes : no);
  // With buttons of one's own, the value exec() returns does not tell which was pressed;
  // clickedButton() does. Escape counts as the only button with the reject role, so it gives
  // false.
  box.exec();
  return box.clickedButton() == yes;
}

// Fills the table again from the store, sorts it and selects the rows named in `chosen`. It must
// follow each save, as the table does not follow the store by itself.
void SetupsTab::showSetups(const std::vector<std::string>& chosen) {
  // With sorting on, setting a cell of the sorted column would move its row at once, and the row's
  // next cells would land on another setup.
  m_list->setSortingEnabled(false);
  // The rows are reused, so a selection left from before would fall on other setups.
  m_list->clearSelection();
  const std::vector<core::Setup>& setups = m_store.setups();
  const char separator = m_inputs.io().decimalSeparator();
  m_list->setRowCount(static_cast<int>(setups.size()));
  for (int row = 0; row < m_list->rowCount(); ++row) {
    const core::Setup& setup = setups[static_cast<std::size_t>(row)];
    const QString name = QString::fromStdString(setup.name);
    // Starts at the rank of an ordinary setup, 3 with two configurations. A name equal to the last
    // session's for configuration 2 lowers it to 2.
    int rank = storage::kConfigurations + 1;
    for (int configuration = 1; configuration <= storage::kConfigurations; ++configuration) {
      if (name == storage::LastSessionName(configuration)) {
        rank = configuration;
      }
    }
    // The table owns the items given to setItem and deletes those they replace.
    auto* saved = new SetupItem(
        QLocale().toString(QDateTime::fromMSecsSinceEpoch(setup.savedAt).toLocalTime(),
                           QLocale::ShortFormat),
        rank);
    // The time itself, for sorting; the cell shows only the locale's short form of it.
    saved->setData(SetupItem::kSortKey, QVariant::fromValue(setup.savedAt));
    m_list->setItem(row, 0, new SetupItem(name, rank));
    // The values as loading writes them here.
    m_list->setItem(row, 1,
                    new SetupItem(QString::fromStdString(core::ShortForm(
                                      core::TextsReadWith(setup, separator), separator)),
                                  rank));
    m_list->setItem(row, 2, saved);
  }
  // Sorting again by the column and order the rider chose, newest first at start.
  m_list->setSortingEnabled(true);
  // One selection of all the rows, told once: a thousand imported setups chosen one by one
  // would each recount the chosen rows.
  const std::unordered_set<std::string> names(chosen.begin(), chosen.end());
  QItemSelection selection;
  // Names are read back from the table, since the rows no longer follow the order of `setups`
  // after the sort.
  for (int row = 0; row < m_list->rowCount(); ++row) {
    if (names.contains(m_list->item(row, 0)->text().toStdString())) {
      const QModelIndex index = m_list->model()->index(row, 0);
      selection.select(index, index);
    }
  }
  // The selection holds only cells of column 0; the Rows flag widens it to whole rows, which
  // chosenNames needs.
  m_list->selectionModel()->select(selection,
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // The name and date columns are fitted to their new contents; the middle one stretches over the
  // rest.
  m_list->resizeColumnToContents(0);
  m_list->resizeColumnToContents(2);
  // Called directly as well: if the selection was empty before and stays so, as at start, no
  // signal comes to set the buttons.
  setupListSelectionChange();
}

// The one way from this tab to the store's save, so that the wait cursor shows for every kind of
// change.
storage::SetupStore::Saved SetupsTab::save(const std::vector<core::SetupChange>& changes) {
  // While another Vorlix holds the file, for at most SetupStore::kLockWait.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  storage::SetupStore::Saved saved = m_store.save(changes);
  // Override cursors stack, so each one set needs its restore: a return between the two calls
  // would leave the wait cursor on.
  QApplication::restoreOverrideCursor();
  return saved;
}

// Callers prepare both sentences beforehand, `done` for a change written to the file and `pending`
// for one that is only in the list, and the result decides which is shown.
void SetupsTab::reportSave(const QString& done, const QString& pending,
                           const storage::SetupStore::Saved& saved) {
  // A change that could not be written is in the list, not yet in the file; one refused whole
  // is in neither, and the problem says so alone.
  if (saved.problem.isEmpty()) {
    report(done, saved);
  } else {
    report(saved.applied.empty() ? QString() : pending, saved);
  }
}

// Puts the message, the problem and the note on a line each, in that order, and leaves out the
// empty ones so that no blank line shows. If all three are empty, the former message is cleared.
void SetupsTab::report(const QString& message, const storage::SetupStore::Saved& saved) {
  QStringList lines;
  for (const QString& line : {message, saved.problem, saved.note}) {
    if (!line.isEmpty()) {
      lines << line;
    }
  }
  m_message->setMessage(lines.join(QLatin1Char('\n')));
}

}  // namespace vorlix::ui
