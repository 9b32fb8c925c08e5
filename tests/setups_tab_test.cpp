#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include "storage/setup_file.h"
#include "storage/setup_store.h"
#include "tests/form1_driver.h"
#include "ui/analysis_window/setups/setups_tab.h"
#include "ui/toolkit/slider.h"

using vorlix::core::Setup;
using vorlix::storage::SetupStore;
using vorlix::test::AnalysisWindowDriver;
using vorlix::ui::SetupsTab;

namespace {

constexpr int kSetupsTab = 3;

// Types each character as a key press with its text: QTest::keyClicks knows ASCII only.
void TypeText(QWidget* target, const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

// The six fields of each configuration, width to crown, the correction fourth.
const QStringList kConfiguration1 = {"Combo1", "Combo2", "Combo3", "Text2", "Combo4", "Combo5"};
const QStringList kConfiguration2 = {"Combo6", "Combo7", "Combo8", "Text23", "Combo9", "Combo10"};

// Answers the program's dialogs in order as they open, through key and mouse input. A dialog
// that comes unasked, or of another kind than the next answer expects, is closed and noted.
class DialogAnswers : public QObject {
 public:
  DialogAnswers() {
    connect(&m_poll, &QTimer::timeout, this, &DialogAnswers::poll);
    m_poll.start(10);
  }

  // Types `name` over the proposed name and presses Enter.
  void name(const QString& name) { enterName(name, false); }
  // The same with a paste: a field takes no control nor format character from the keys, a paste
  // puts in whatever was copied.
  void pastedName(const QString& name) { enterName(name, true); }

  // Clicks the button that accepts the question, or "Annuler".
  void confirm(bool accept) {
    m_answers.push_back([accept, this](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) {
        return false;
      }
      seen << box->text();
      auto* button = box->findChild<QPushButton*>(accept ? "Accept" : "Cancel");
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    });
  }

  // Presses Enter in the question: its default button answers.
  void enter() {
    m_answers.push_back([this](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) {
        return false;
      }
      seen << box->text();
      QTest::keyClick(box, Qt::Key_Return);
      return true;
    });
  }

  // Every answer was given, and no dialog came unasked.
  bool allAnswered() const { return m_answers.empty() && unexpected.isEmpty(); }

  QStringList seen;        // the proposed names and the questions, in order
  QStringList unexpected;  // dialogs nobody answered

 private:
  void enterName(const QString& name, bool paste) {
    m_answers.push_back([name, paste, this](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      if (dialog == nullptr) {
        return false;
      }
      seen << dialog->textValue();
      QLineEdit* field = dialog->findChild<QLineEdit*>();
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      if (paste) {
        QApplication::clipboard()->setText(name);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      } else {
        TypeText(field, name);
      }
      QTest::keyClick(field, Qt::Key_Return);
      return true;
    });
  }

  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      return;
    }
    if (m_answers.empty() || !m_answers.front()(modal)) {
      unexpected << modal->metaObject()->className();
      modal->close();
      return;
    }
    m_answers.pop_front();
  }

  QTimer m_poll;
  std::deque<std::function<bool(QWidget*)>> m_answers;
};

class SetupsDriver : public AnalysisWindowDriver {
 public:
  // Opens the analysis window on "Réglages".
  void openSetups() {
    open();
    showTab(kSetupsTab);
  }

  QTableWidget* list() { return in<QTableWidget>("SetupList"); }
  SetupsTab* tab() { return in<SetupsTab>("Reglages"); }
  QString message() { return in<QLabel>("SetupMessage")->text(); }

  // The list's names, top to bottom.
  QStringList names() {
    QStringList names;
    for (int row = 0; row < list()->rowCount(); ++row) {
      names << list()->item(row, 0)->text();
    }
    return names;
  }

  QPoint rowCentre(const QString& name) {
    const QList<QTableWidgetItem*> found = list()->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) {
      qFatal("no setup %s in the list", qPrintable(name));
    }
    return list()->visualItemRect(found.first()).center();
  }

  // Clicks a row, with Ctrl to add it to the rows already chosen.
  void choose(const QString& name, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, rowCentre(name));
  }

  // A double click arrives as a press and release, then a second press that is the double click.
  void doubleClick(const QString& name) {
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(name));
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(name));
  }

  void clickHeader(int column) {
    QHeaderView* header = list()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
  }

  QStringList shownAll(const QStringList& fields) {
    QStringList texts;
    for (const QString& field : fields) {
      texts << shown(field);
    }
    return texts;
  }

  void typeAll(const QStringList& fields, const QStringList& texts) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
      type(fields[i], texts[i]);
    }
  }

  // What the main window shows: every named text box, every combo box's text and both
  // sliders; not the analysis window, which it owns.
  QMap<QString, QString> mainWindowState() {
    QMap<QString, QString> state;
    for (QWidget* control : widget().findChildren<QWidget*>()) {
      if (control->window() != &widget() || control->objectName().isEmpty()) {
        continue;
      }
      const QString name = control->objectName();
      if (auto* field = qobject_cast<QLineEdit*>(control)) {
        state[name] = field->text();
      } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        state[name] = box->currentText();
      } else if (auto* slider = qobject_cast<vorlix::ui::Slider*>(control)) {
        state[name] = QString::number(slider->value());
      }
    }
    return state;
  }
};

Setup MakeSetup(const QString& name, const QStringList& texts, qint64 savedAt) {
  return {.name = name.toStdString(),
          .texts = {.width = texts[0].toStdString(),
                    .aspectRatio = texts[1].toStdString(),
                    .rimSize = texts[2].toStdString(),
                    .correctionPercent = texts[3].toStdString(),
                    .pinion = texts[4].toStdString(),
                    .crown = texts[5].toStdString()},
          .savedAt = savedAt,
          .decimalSeparator = std::nullopt};
}

const QStringList kRain = {"90", "65", "8", "-1", "5", "58"};
const QStringList kDry = {"110", "50", "6.5", "-4", "6", "68"};

// The controls whose texts differ, each as "name: actual instead of expected".
QStringList Differences(const QMap<QString, QString>& actual,
                        const QMap<QString, QString>& expected) {
  QStringList differences;
  QStringList names = actual.keys() + expected.keys();
  names.removeDuplicates();
  for (const QString& name : names) {
    if (actual.value(name, "(none)") != expected.value(name, "(none)")) {
      differences << name + ": " + actual.value(name, "(none)") + " instead of " +
                         expected.value(name, "(none)");
    }
  }
  return differences;
}

}  // namespace

class SetupsTabTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void savedSetupsComeBackAfterARestart();
  void loadingWritesOnlyItsSixFields_data();
  void loadingWritesOnlyItsSixFields();
  void setupTypedInTheOtherLocaleReadsTheSame();
  void savingAnUsedNameAsksFirst();
  void renameAndDelete();
  void namesThatHideAreRefused();
  void anotherVorlixMeanwhile();
  void exportThenImport();
  void importBeyondTheLimitIsRefused();
  void importOfManyOfOneName();
  void listIsNewestFirstAndSortsByName();
  void unreadableFileIsReportedAndKept();
  void unwritableDataFolderIsReported();
  void fileOpenedFromTheFileManager_data();
  void fileOpenedFromTheFileManager();
  void lastSessionIsKeptAtTheEnd_data();
  void lastSessionIsKeptAtTheEnd();
  void lastSessionComesFirstUnderItsOwnNames();
  void endingWithAnUnwritableFolder();

 private:
  // Writes setups into the store before the analysis window is first opened.
  void store(const std::vector<Setup>& setups);
  // Makes the data folder one that cannot be made, and returns what stands in its way.
  QString blockDataFolder();

  std::unique_ptr<QTemporaryDir> m_data;
};

// Each test has a data folder of its own, so that the runs in both locales do not share one.
void SetupsTabTest::init() {
  m_data = std::make_unique<QTemporaryDir>();
  QVERIFY(m_data->isValid());
  qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
}

QString SetupsTabTest::blockDataFolder() {
  // The data folder would be made inside a regular file, which nobody can do, root included
  // (the build machines run the tests as root, whom permissions do not stop).
  const QString blocker = m_data->filePath("data");
  QFile file(blocker);
  if (!file.open(QIODevice::WriteOnly)) {
    qFatal("cannot make %s", qPrintable(blocker));
  }
  file.close();
  qputenv("XDG_DATA_HOME", blocker.toLocal8Bit());
  return blocker;
}

void SetupsTabTest::store(const std::vector<Setup>& setups) {
  QVERIFY(QDir().mkpath(QFileInfo(SetupStore::defaultPath()).absolutePath()));
  QCOMPARE(vorlix::storage::WriteSetupFile(SetupStore::defaultPath(), setups), QString());
}

void SetupsTabTest::savedSetupsComeBackAfterARestart() {
  // Texts as typed, whatever the locale reads them as.
  const QStringList one = {" 90", "65", "6,5", "-2.5", "&H7", "1e2"};
  const QStringList two = {"120", "70", "8", "0", "5", "58"};
  {
    SetupsDriver w;
    w.typeAll(kConfiguration1, one);
    w.typeAll(kConfiguration2, two);
    w.openSetups();
    DialogAnswers answers;
    answers.name("Route");
    w.clickIn("SaveConfiguration1");
    QCOMPARE(w.message(), "Configuration 1 enregistrée sous « Route »");
    answers.name("  Pneu pluie ");
    w.clickIn("SaveConfiguration2");
    QCOMPARE(w.message(), "Configuration 2 enregistrée sous « Pneu pluie »");
    QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
    // The proposed names are the configurations' short forms, the numbers as they read with
    // the locale's separator throughout: in English, the comma ends the rim's number.
    const bool french = vorlix::test::ExpectedSeparator() == ',';
    QCOMPARE(answers.seen,
             QStringList({french ? "90/65-6,5, -2,5 %, &H7×1e2" : "90/65-6, -2.5 %, &H7×1e2",
                          "120/70-8, 0 %, 5×58"}));
  }
  // Each says which separator its texts were typed with.
  const SetupStore saved(SetupStore::defaultPath());
  for (const Setup& setup : saved.setups()) {
    QCOMPARE(setup.decimalSeparator, vorlix::test::ExpectedSeparator().toLatin1());
  }
  SetupsDriver w;
  w.openSetups();
  QCOMPARE(w.names(), QStringList({"Pneu pluie", "Route"}));
  w.doubleClick("Route");
  QCOMPARE(w.message(), "« Route » chargé dans la configuration 1");
  w.choose("Pneu pluie");
  w.clickIn("LoadConfiguration2");
  QCOMPARE(w.message(), "« Pneu pluie » chargé dans la configuration 2");
  QCOMPARE(w.shownAll(kConfiguration1), one);
  QCOMPARE(w.shownAll(kConfiguration2), two);
}

void SetupsTabTest::loadingWritesOnlyItsSixFields_data() {
  QTest::addColumn<int>("configuration");
  QTest::newRow("configuration 1") << 1;
  QTest::newRow("configuration 2") << 2;
}

// Results, the other configuration, the converter and the table keep what they show.
void SetupsTabTest::loadingWritesOnlyItsSixFields() {
  QFETCH(int, configuration);
  store({MakeSetup("Pluie", kRain, 1000)});
  SetupsDriver w;
  w.type("Combo10", "60");
  w.type("Text20", "15000");
  w.click("Command1");
  w.type("Text43", "50");
  w.openSetups();
  const QMap<QString, QString> before = w.mainWindowState();
  w.choose("Pluie");
  w.clickIn(configuration == 1 ? "LoadConfiguration1" : "LoadConfiguration2");

  QMap<QString, QString> expected = before;
  const QStringList& fields = configuration == 1 ? kConfiguration1 : kConfiguration2;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    expected[fields[i]] = kRain[i];
  }
  const QStringList differences = Differences(w.mainWindowState(), expected);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join("; ")));
}

// A setup saved in the other locale and shared, then loaded here, gives the results of its
// numbers typed here, to the last digit: the file says which separator its texts were typed
// with, and loading writes them as they read here.
void SetupsTabTest::setupTypedInTheOtherLocaleReadsTheSame() {
  const bool french = vorlix::test::ExpectedSeparator() == ',';
  // A French calibration's correction, and in English a rim typed with a comma, which English
  // reads as 6.
  const QStringList typedThere =
      french ? QStringList{"110", "50", "6,5", "-9.27880900718681", "7", "63"}
             : QStringList{"110", "50", "6,5", "-9,27880900718681", "7", "63"};
  const QStringList sameNumbersHere =
      french ? QStringList{"110", "50", "6", "-9,27880900718681", "7", "63"}
             : QStringList{"110", "50", "6.5", "-9.27880900718681", "7", "63"};
  Setup shared = MakeSetup("Piste 7x63", typedThere, 1000);
  shared.decimalSeparator = french ? '.' : ',';
  store({shared});

  SetupsDriver w;
  w.typeAll(kConfiguration2, sameNumbersHere);
  w.openSetups();
  // The list shows the values as loading writes them here, the correction rounded.
  QCOMPARE(w.list()->item(0, 1)->text(),
           french ? "110/50-6, -9,28 %, 7×63" : "110/50-6.5, -9.28 %, 7×63");
  w.choose("Piste 7x63");
  w.clickIn("LoadConfiguration1");
  // Texts that read alike here stay as typed.
  QCOMPARE(
      w.shownAll(kConfiguration1),
      french ? QStringList({"110", "50", "6", "-9.27880900718681", "7", "63"}) : sameNumbersHere);
  w.click("Command1");
  QCOMPARE(w.shownAll(QStringList{"Text1", "Text3", "Text4"} + vorlix::test::kSpeed1),
           w.shownAll(QStringList{"Text22", "Text24", "Text25"} + vorlix::test::kSpeed2));
  for (const QString& difference : vorlix::test::kDifference) {
    QCOMPARE(w.shown(difference), "0");
  }
}

void SetupsTabTest::savingAnUsedNameAsksFirst() {
  SetupsDriver w;
  w.openSetups();
  DialogAnswers answers;
  answers.name("Route");
  w.clickIn("SaveConfiguration1");
  w.type("Combo1", "90");

  answers.name("ROUTE");
  answers.confirm(false);
  w.clickIn("SaveConfiguration1");
  QCOMPARE(answers.seen.last(),
           "Un réglage s'appelle déjà « Route ». Le remplacer par la configuration 1 ?");
  QCOMPARE(w.message(), "Configuration 1 enregistrée sous « Route »");
  QCOMPARE(SetupStore(SetupStore::defaultPath()).setups().front().texts.width, "110");
  // Enter alone does not replace.
  answers.name("ROUTE");
  answers.enter();
  w.clickIn("SaveConfiguration1");
  QCOMPARE(SetupStore(SetupStore::defaultPath()).setups().front().texts.width, "110");

  answers.name("ROUTE");
  answers.confirm(true);
  w.clickIn("SaveConfiguration1");
  QCOMPARE(w.message(), "« ROUTE » remplacé par la configuration 1");
  QCOMPARE(w.names(), QStringList({"ROUTE"}));
  QCOMPARE(SetupStore(SetupStore::defaultPath()).setups().front().texts.width, "90");

  // A name of blanks is refused; the proposal avoids the names in use.
  answers.name("   ");
  w.clickIn("SaveConfiguration2");
  QCOMPARE(w.message(),
           "Le nom d'un réglage compte de 1 à 60 caractères, blancs du début et de la fin non "
           "comptés.");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  QCOMPARE(answers.seen[0], vorlix::test::Localised("110/50-6.5, -4 %, 6×68"));
  QCOMPARE(w.names(), QStringList({"ROUTE"}));
}

void SetupsTabTest::renameAndDelete() {
  store({MakeSetup("Route", kRain, 2000), MakeSetup("Piste", kRain, 1000)});
  SetupsDriver w;
  w.openSetups();
  DialogAnswers answers;
  w.choose("Route");
  answers.name("piste");
  w.clickIn("RenameSetup");
  QCOMPARE(w.message(), "Un autre réglage s'appelle déjà « Piste » : choisissez un autre nom.");

  answers.name("Route sèche");
  w.clickIn("RenameSetup");
  QCOMPARE(w.message(), "« Route » renommé « Route sèche »");
  QCOMPARE(w.names(), QStringList({"Route sèche", "Piste"}));

  answers.confirm(false);
  w.clickIn("DeleteSetup");
  QCOMPARE(answers.seen.last(), "Supprimer « Route sèche » ?");
  QCOMPARE(w.names(), QStringList({"Route sèche", "Piste"}));
  answers.confirm(true);
  w.clickIn("DeleteSetup");
  QCOMPARE(w.message(), "« Route sèche » supprimé");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));

  const SetupStore again(SetupStore::defaultPath());
  QCOMPARE(again.setups().size(), 1U);
  QCOMPARE(again.setups().front().name, "Piste");
}

// A name must read as what it is: a pasted bidirectional override or line break is refused,
// with the reason, when saving and when renaming.
void SetupsTabTest::namesThatHideAreRefused() {
  store({MakeSetup("Route", kRain, 2000)});
  SetupsDriver w;
  w.openSetups();
  DialogAnswers answers;
  answers.pastedName("\u202eexe.tnatropmi");
  w.clickIn("SaveConfiguration1");
  QCOMPARE(w.message(),
           "Ce nom contient un caractère de mise en forme invisible (U+202E) : "
           "choisissez-en un qui se lise tel qu'il est.");
  w.choose("Route");
  answers.pastedName("Route\nsèche");
  w.clickIn("RenameSetup");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  QCOMPARE(w.message(),
           "Ce nom contient un caractère de contrôle (U+000A) : choisissez-en un "
           "qui se lise tel qu'il est.");
  QCOMPARE(w.names(), QStringList({"Route"}));
}

// What another Vorlix wrote since the list was shown stays, and the tab says what it did instead.
void SetupsTabTest::anotherVorlixMeanwhile() {
  store({MakeSetup("Route", kRain, 2000), MakeSetup("Piste", kRain, 1000)});
  SetupsDriver w;
  w.openSetups();
  SetupStore other(SetupStore::defaultPath());
  const Setup changed = MakeSetup("Route", kDry, 3000);
  const auto put = [&other](const Setup& setup) {
    const vorlix::core::Setup* seen = other.list().find(setup.name);
    return other
        .save({{.kind = vorlix::core::SetupChange::Kind::Put,
                .setup = setup,
                .seen = seen == nullptr ? std::nullopt : std::optional(*seen)}})
        .problem.isEmpty();
  };
  QVERIFY(put(changed));

  DialogAnswers answers;
  w.choose("Route");
  w.choose("Piste", Qt::ControlModifier);
  answers.confirm(true);
  w.clickIn("DeleteSetup");
  QCOMPARE(
      w.message(),
      "« Piste » supprimé ; gardés, un autre Vorlix les ayant changés entre-temps : « Route »");

  QVERIFY(put(MakeSetup("Pluie", kRain, 4000)));
  answers.name("Pluie");
  w.clickIn("SaveConfiguration1");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  QCOMPARE(w.message(),
           "Configuration 1 enregistrée sous « Pluie (2) » : un autre Vorlix a "
           "enregistré « Pluie » entre-temps");
  const SetupStore file(SetupStore::defaultPath());
  QVERIFY(file.list().find("Route")->texts == changed.texts);
  QCOMPARE(file.setups().size(), 3U);
  QVERIFY(file.list().find("Pluie (2)") != nullptr);
}

void SetupsTabTest::exportThenImport() {
  Setup route = MakeSetup("Route", kRain, 2000);
  route.decimalSeparator = ',';
  store({route, MakeSetup("Piste", kRain, 1000), MakeSetup("Pluie", kRain, 500)});
  SetupsDriver w;
  w.openSetups();
  QString shared = m_data->filePath("partage.vorlix");
  QList<QFileDialog::AcceptMode> asked;
  w.saveFile("SetupsExportFile")->setQuestion([&](const QString&) {
    asked << QFileDialog::AcceptSave;
    return shared;
  });
  w.openFile("SetupsImportFile")->setQuestion([&](const QString&) {
    asked << QFileDialog::AcceptOpen;
    return shared;
  });
  w.choose("Route");
  w.choose("Pluie", Qt::ControlModifier);
  w.clickIn("ExportSetups");
  QCOMPARE(w.message(), QString("2 réglages exportés dans %1").arg(shared));
  const auto exported =
      vorlix::storage::ReadSetupFile(shared, vorlix::storage::SetupSource::Shared);
  QCOMPARE(exported.problem, QString());
  QVERIFY(exported.setups == std::vector<Setup>({route, MakeSetup("Pluie", kRain, 500)}));

  // What the list holds already is not added again.
  w.clickIn("ImportSetups");
  QCOMPARE(asked, QList({QFileDialog::AcceptSave, QFileDialog::AcceptOpen}));
  QCOMPARE(w.message(),
           "Rien n'a été ajouté de partage.vorlix : ses 2 réglages sont déjà dans la liste");
  QCOMPARE(w.names(), QStringList({"Route", "Piste", "Pluie"}));

  shared = m_data->filePath("autres.vorlix");
  QCOMPARE(vorlix::storage::WriteSetupFile(
               shared, {MakeSetup("Route", kDry, 3000), MakeSetup("Pluie", kRain, 500),
                        MakeSetup("Neuf", kRain, 400)}),
           QString());
  w.clickIn("ImportSetups");
  QCOMPARE(w.message(),
           "2 réglages importés de autres.vorlix ; renommés, leur nom étant déjà pris : « Route » "
           "en « Route (2) » ; déjà dans la liste, donc pas ajoutés de nouveau : 1");
  QCOMPARE(w.names(), QStringList({"Route (2)", "Route", "Piste", "Pluie", "Neuf"}));
  // Nor is a setup renamed on its way in, the second time.
  w.clickIn("ImportSetups");
  QCOMPARE(w.message(),
           "Rien n'a été ajouté de autres.vorlix : ses 3 réglages sont déjà dans la liste");
  QCOMPARE(w.names().size(), 5);

  // A file that breaks a limit adds nothing.
  QFile large(shared);
  QVERIFY(large.open(QIODevice::WriteOnly));
  large.write(QByteArray(2 * 1024 * 1024, ' '));
  large.close();
  w.clickIn("ImportSetups");
  QCOMPARE(w.message(), "Rien n'a été importé de autres.vorlix : le fichier dépasse 1 Mio.");
  QCOMPARE(w.names().size(), 5);
}

// What a rider sees at the list's limit: the import refused whole, and why.
void SetupsTabTest::importBeyondTheLimitIsRefused() {
  std::vector<Setup> full;
  for (std::size_t i = 1; i < SetupStore::kMaxSetups; ++i) {
    full.push_back(MakeSetup(QStringLiteral("Réglage %1").arg(i), kRain, 1000));
  }
  store(full);
  const QString shared = m_data->filePath("deux.vorlix");
  QCOMPARE(vorlix::storage::WriteSetupFile(
               shared, {MakeSetup("Route", kDry, 2000), MakeSetup("Piste", kDry, 2000)}),
           QString());
  SetupsDriver w;
  w.openSetups();
  w.openFile("SetupsImportFile")->setQuestion([&](const QString&) { return shared; });
  w.clickIn("ImportSetups");
  QCOMPARE(w.message(),
           "Rien n'a été importé de deux.vorlix : la liste compterait 10 001 "
           "réglages, et Vorlix en garde au plus 10 000 ; supprimez-en pour en "
           "ajouter d'autres.");
  QCOMPARE(w.list()->rowCount(), static_cast<int>(SetupStore::kMaxSetups) - 1);
}

// A thousand setups of one name, imported: named " (2)" to " (1000)", all chosen in the list
// at once, where choosing them one by one recounted the chosen rows each time.
void SetupsTabTest::importOfManyOfOneName() {
  std::vector<Setup> many;
  for (int i = 1; i <= 1000; ++i) {
    QStringList texts = kDry;
    texts[4] = QString::number(i);
    many.push_back(MakeSetup("Piste 7x63", texts, 3000));
  }
  const QString shared = m_data->filePath("piste.vorlix");
  QCOMPARE(vorlix::storage::WriteSetupFile(shared, many), QString());
  SetupsDriver w;
  w.openSetups();
  w.openFile("SetupsImportFile")->setQuestion([&](const QString&) { return shared; });
  QSignalSpy choices(w.list(), &QTableWidget::itemSelectionChanged);
  w.clickIn("ImportSetups");
  QVERIFY2(w.message().startsWith("1000 réglages importés de piste.vorlix ; renommés, leur nom "
                                  "étant déjà pris : « Piste 7x63 » en « Piste 7x63 (2) »"),
           qPrintable(w.message()));
  QVERIFY2(choices.count() <= 2, qPrintable(QString::number(choices.count())));
  QCOMPARE(w.list()->selectionModel()->selectedRows().size(), 1000);
  QVERIFY(w.in<QPushButton>("ExportSetups")->isEnabled());
  QCOMPARE(SetupStore(SetupStore::defaultPath()).list().find("Piste 7x63 (1000)")->texts.pinion,
           "1000");
}

void SetupsTabTest::listIsNewestFirstAndSortsByName() {
  store({MakeSetup("église", kRain, 3000), MakeSetup("Asphalte", kRain, 2000),
         MakeSetup("circuit", kRain, 4000), MakeSetup("Enduro", kRain, 1000)});
  SetupsDriver w;
  w.openSetups();
  QCOMPARE(w.names(), QStringList({"circuit", "église", "Asphalte", "Enduro"}));
  QCOMPARE(w.list()->item(0, 1)->text(), "90/65-8, -1 %, 5×58");
  // Case and accents do not set a name apart from its neighbours.
  const QStringList byName = {"Asphalte", "circuit", "église", "Enduro"};
  w.clickHeader(0);
  QCOMPARE(w.names(), byName);
  w.clickHeader(0);
  QCOMPARE(w.names(), QStringList(byName.crbegin(), byName.crend()));
  w.clickHeader(2);
  QCOMPARE(w.names(), QStringList({"circuit", "église", "Asphalte", "Enduro"}));
}

void SetupsTabTest::unreadableFileIsReportedAndKept() {
  const QString path = SetupStore::defaultPath();
  QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("{\"version\": 1, \"setups\": [");
  file.close();
  SetupsDriver w;
  w.openSetups();
  QCOMPARE(w.message(), QString("Le fichier des réglages %1 n'a pas pu être lu : le fichier est "
                                "tronqué : son texte JSON s'arrête avant la fin. Il est gardé tel "
                                "quel, et la liste est vide ; au premier enregistrement, il sera "
                                "mis de côté sous un nom daté.")
                            .arg(path));
  QCOMPARE(w.names(), QStringList());
  DialogAnswers answers;
  answers.name("Route");
  w.clickIn("SaveConfiguration1");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  const QStringList lines = w.message().split('\n');
  QCOMPARE(lines.size(), 2);
  QCOMPARE(lines[0], "Configuration 1 enregistrée sous « Route »");
  QVERIFY2(lines[1].startsWith("L'ancien fichier des réglages, illisible, a été mis de côté sous "),
           qPrintable(lines[1]));
}

void SetupsTabTest::unwritableDataFolderIsReported() {
  blockDataFolder();
  SetupsDriver w;
  w.openSetups();
  DialogAnswers answers;
  answers.name("Route");
  w.clickIn("SaveConfiguration1");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  // Nothing says it was saved.
  const QString notWritten =
      QString(
          "Les réglages n'ont pas pu être enregistrés dans %1 : le dossier %2 ne peut pas être "
          "créé. Ils sont gardés en mémoire et seront écrits au prochain enregistrement "
          "réussi.")
          .arg(SetupStore::defaultPath(), QFileInfo(SetupStore::defaultPath()).absolutePath());
  QCOMPARE(w.message(), "Configuration 1 pas encore enregistrée sous « Route »\n" + notWritten);
  // Still in the list, and loaded as any other.
  QCOMPARE(w.names(), QStringList({"Route"}));
  w.type("Combo1", "90");
  w.doubleClick("Route");
  QCOMPARE(w.shown("Combo1"), "110");
  answers.confirm(true);
  w.clickIn("DeleteSetup");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  QCOMPARE(w.message(), "« Route » pas encore supprimé\n" + notWritten);
}

void SetupsTabTest::fileOpenedFromTheFileManager_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("imported");
  QTest::newRow("imported") << "Importer" << true;
  QTest::newRow("declined") << "Annuler" << false;
  // The rider opened the file to import it.
  QTest::newRow("Enter imports") << "Entrée" << true;
}

void SetupsTabTest::fileOpenedFromTheFileManager() {
  QFETCH(QString, answer);
  QFETCH(bool, imported);
  const QString shared = m_data->filePath("pneus.vorlix");
  QCOMPARE(vorlix::storage::WriteSetupFile(
               shared, {MakeSetup("Pneu pluie", kRain, 1000), MakeSetup("Piste", kRain, 500)}),
           QString());
  SetupsDriver w;
  const QMap<QString, QString> before = w.mainWindowState();
  DialogAnswers answers;
  if (answer == "Entrée") {
    answers.enter();
  } else {
    answers.confirm(answer == "Importer");
  }
  w.widget().offerSetupImport(shared);
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  QCOMPARE(answers.seen.first(),
           "Importer dans la liste des réglages ce que contient pneus.vorlix "
           "?\n\n« Pneu pluie », « Piste »");
  QVERIFY(w.window()->isVisible());
  QCOMPARE(w.in<QTabWidget>("Onglets")->currentIndex(), kSetupsTab);
  QCOMPARE(w.names(), imported ? QStringList({"Pneu pluie", "Piste"}) : QStringList());
  const QStringList differences = Differences(w.mainWindowState(), before);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join("; ")));
}

void SetupsTabTest::lastSessionIsKeptAtTheEnd_data() {
  QTest::addColumn<QString>("end");
  QTest::addColumn<bool>("kept");
  QTest::newRow("the window closed") << "close" << true;
  QTest::newRow("the application quits") << "quit" << true;
  QTest::newRow("Quittez, which saves nothing") << "Quittez" << false;
}

// When the window closes or the desktop ends the application, each configuration's texts are
// kept as they were typed, with the rider's other setups; "Quittez" ends the program at once and
// keeps nothing.
void SetupsTabTest::lastSessionIsKeptAtTheEnd() {
  QFETCH(QString, end);
  QFETCH(bool, kept);
  store({MakeSetup("Route", kDry, 1000)});
  {
    SetupsDriver w;
    w.typeAll(kConfiguration1, kRain);
    w.type("Combo9", "7");
    QTimer::singleShot(0, &w.widget(), [&w, end] {
      if (end == "close") {
        w.widget().close();
      } else if (end == "Quittez") {
        w.click("Command2");
      } else {
        QCoreApplication::quit();
      }
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }
  const SetupStore saved(SetupStore::defaultPath());
  QVERIFY(saved.list().find("Route") != nullptr);
  if (!kept) {
    QCOMPARE(saved.setups().size(), 1U);
    return;
  }
  QCOMPARE(saved.setups().size(), 3U);
  const Setup* one = saved.list().find("Dernière session, configuration 1");
  const Setup* two = saved.list().find("Dernière session, configuration 2");
  QVERIFY(one != nullptr && two != nullptr);
  QVERIFY(one->texts == MakeSetup("", kRain, 0).texts);
  QCOMPARE(one->decimalSeparator, vorlix::test::ExpectedSeparator().toLatin1());
  QCOMPARE(two->texts.pinion, "7");
  QCOMPARE(two->texts.crown, "68");
}

void SetupsTabTest::lastSessionComesFirstUnderItsOwnNames() {
  store({MakeSetup("Asphalte", kDry, 4000), MakeSetup("Zone", kDry, 3000)});
  {
    SetupsDriver w;
    w.typeAll(kConfiguration1, kRain);
    w.widget().close();
  }
  {
    SetupsDriver w;
    w.typeAll(kConfiguration2, kRain);
    w.widget().close();
  }
  SetupsDriver w;
  // The main window opens with its written values.
  QCOMPARE(w.shown("Combo1"), "110");
  w.openSetups();
  // Replaced at each end: the second session's.
  const QStringList first = {"Dernière session, configuration 1",
                             "Dernière session, configuration 2"};
  QCOMPARE(w.names(), first + QStringList({"Asphalte", "Zone"}));
  w.clickHeader(0);
  QCOMPARE(w.names(), first + QStringList({"Asphalte", "Zone"}));
  w.clickHeader(0);
  QCOMPARE(w.names(), first + QStringList({"Zone", "Asphalte"}));
  w.clickHeader(2);
  QCOMPARE(w.names().mid(0, 2), first);
  w.choose("Dernière session, configuration 2");
  w.clickIn("LoadConfiguration1");
  QCOMPARE(w.shownAll(kConfiguration1), kRain);

  // A rider's setup never takes one of those names: not typed, not imported.
  DialogAnswers answers;
  answers.name("dernière session, configuration 1");
  w.clickIn("SaveConfiguration2");
  QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(' ')));
  QCOMPARE(w.message(),
           "« dernière session, configuration 1 » est le nom que Vorlix donne à la "
           "dernière session : choisissez-en un autre.");
  const QString shared = m_data->filePath("session.vorlix");
  QCOMPARE(vorlix::storage::WriteSetupFile(
               shared, {MakeSetup("Dernière session, configuration 1", kDry, 5000)}),
           QString());
  w.openFile("SetupsImportFile")->setQuestion([&](const QString&) { return shared; });
  w.clickIn("ImportSetups");
  QCOMPARE(w.message(),
           "« Dernière session, configuration 1 » importé de session.vorlix sous le "
           "nom « Dernière session, configuration 1 (2) », le sien étant déjà pris");
  QCOMPARE(w.names().mid(0, 3), first + QStringList({"Dernière session, configuration 1 (2)"}));
}

// The program ends all the same, and at once.
void SetupsTabTest::endingWithAnUnwritableFolder() {
  const QString blocker = blockDataFolder();
  SetupsDriver w;
  QTimer::singleShot(0, &w.widget(), [&w] { w.widget().close(); });
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
  QCOMPARE(QCoreApplication::exec(), 0);
  QCOMPARE(QFileInfo(blocker).size(), 0);
}

QTEST_MAIN(SetupsTabTest)
#include "setups_tab_test.moc"
