#include <QtTest>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include "core/setup.h"
#include "tests/form1_driver.h"
#include "ui/main_window/application.h"

using vorlix::test::ContextMenuEntries;
using vorlix::test::ExpectedSeparator;
using vorlix::test::Form1Driver;
using vorlix::test::kDifference;
using vorlix::test::kSpeed1;
using vorlix::test::kSpeed2;
using vorlix::test::Localised;
using vorlix::test::ReadableShown;

namespace {

// The engine speeds as the copy and the file write them, the custom one typed as 15500.
const QString kHeaderCells =
    "Tours moteur\t1000\t2000\t3000\t4000\t5000\t6000\t7000\t8000\t9000\t10000\t11000\t12000\t"
    "13000\t14000\t15000\t16000\t17000\t18000\t15500";

// The rows of a CSV text as a spreadsheet reads them: cells in double quotes may hold the
// separator, a line break and doubled quotes; every line ends with CR LF.
QList<QStringList> ReadCsv(const QString& text, QChar separator) {
  QList<QStringList> rows;
  QStringList row;
  QString cell;
  bool inQuotes = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (inQuotes) {
      if (c != '"') {
        cell += c;
      } else if (text.mid(i + 1, 1) == "\"") {
        cell += c;
        ++i;
      } else {
        inQuotes = false;
      }
    } else if (c == '"') {
      inQuotes = true;
    } else if (c == separator) {
      row << cell;
      cell.clear();
    } else if (c == '\r' && text.mid(i + 1, 1) == "\n") {
      rows << (row << cell);
      row.clear();
      cell.clear();
      ++i;
    } else {
      cell += c;
    }
  }
  if (!row.isEmpty() || !cell.isEmpty()) {
    rows << (row << cell);  // a last line without its CR LF
  }
  return rows;
}

// A menu entry without its keyboard shortcut.
QStringList WithoutShortcuts(QStringList entries) {
  for (QString& entry : entries) {
    entry = entry.section('\t', 0, 0);
  }
  return entries;
}

// Form1 after "Calculez" on configuration 2 with a crown of 58 and the custom column at 15500.
class TableDriver : public Form1Driver {
 public:
  TableDriver() {
    type("Combo10", "58");
    type("Text20", "15500");
    click("Command1");
  }
};

}  // namespace

class SpeedTableTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void copyShortcutPutsTheTableOnTheClipboard();
  void tableEntriesInTheMenus();
  void copyAsAlignedText();
  void copyAsTextSaysWhatWasCalculated();
  void saveAsCsv();
  void savedAfterCalculating();
  void saveFailureIsShown();
  void confirmedUnderTheTable_data();
  void confirmedUnderTheTable();
  void confirmationGoesAfterAFewSeconds();
};

void SpeedTableTest::initTestCase() {
  // As the program starts: Qt's own texts in the language of the run's locale.
  vorlix::ui::SetUpApplication();
  QCOMPARE(QLocale::system().decimalPoint(), QString(ExpectedSeparator()));
}

void SpeedTableTest::copyShortcutPutsTheTableOnTheClipboard() {
  TableDriver w;
  // A text pasted into the table stays one cell: every control character and every line or
  // paragraph separator becomes a space, since some spreadsheets break a row at each of them.
  QString pasted = QStringLiteral("à\tvérifier\r\n\v\f\x1b\u0085\u2028\u2029!");
  pasted.insert(1, QChar(0));
  const QString copied = QStringLiteral("à  vérifier") + QString(8, ' ') + '!';
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keyClick(w.text("Text30"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w.text("Text30"), Qt::Key_V, Qt::ControlModifier);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(w.combo("Combo1")->lineEdit(), Qt::Key_C,
                  Qt::ControlModifier | Qt::ShiftModifier);
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  QCOMPARE(lines.size(), 5);
  QCOMPARE(lines[4], QString());  // every line ends with a line break
  // The headers show "10 000"; a spreadsheet reads only plain digits as a number.
  QCOMPARE(lines[0], kHeaderCells);
  QCOMPARE(w.find<QLabel>("Label23")->text(), "10 000");
  const QList<std::pair<QString, QStringList>> rows = {{"Vitesse 1 Km/h", kSpeed1},
                                                       {"Vitesse 2 Km/h", kSpeed2},
                                                       {"Différence vitesses", kDifference}};
  for (qsizetype row = 0; row < rows.size(); ++row) {
    const QStringList cells = lines[row + 1].split('\t');
    QCOMPARE(cells.size(), 20);
    QCOMPARE(cells[0], rows[row].first);
    for (qsizetype k = 0; k < 19; ++k) {
      const QString shown = w.shown(rows[row].second[k]);
      QCOMPARE(cells[k + 1], rows[row].second[k] == "Text30" ? copied : shown);
    }
  }
  QCOMPARE(lines[1].split('\t')[1], Localised("4.75847060124714"));
}

void SpeedTableTest::tableEntriesInTheMenus() {
  TableDriver w;
  QTest::keyClick(w.text("Text5"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QString table = QGuiApplication::clipboard()->text();
  QVERIFY(table.startsWith("Tours moteur\t"));

  // A field of the table keeps Qt's own edit entries, in the language of the locale, and the
  // table's entries come last.
  const QStringList edit =
      ExpectedSeparator() == ','
          ? QStringList{"&Annuler", "&Rétablir", "Co&uper",          "Cop&ier",
                        "Co&ller",  "Supprimer", "Tout sélectionner"}
          : QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
  QGuiApplication::clipboard()->clear();
  auto* field = w.text("Text33");
  const QStringList fieldEntries =
      ContextMenuEntries(field, field->rect().center(), "Copier le tableau");
  QCOMPARE(WithoutShortcuts(fieldEntries), edit + vorlix::test::kTableMenuEntries);
  QCOMPARE(QGuiApplication::clipboard()->text(), table);

  // A field outside the table has the same edit entries and none of the table's.
  auto* correction = w.text("Text2");
  QCOMPARE(WithoutShortcuts(ContextMenuEntries(correction, correction->rect().center(), {})), edit);

  // A right click on a row label reaches the table's frame.
  QGuiApplication::clipboard()->clear();
  auto* label = w.find<QLabel>("Label13");
  QCOMPARE(ContextMenuEntries(label, label->rect().center(), "Copier le tableau"),
           vorlix::test::kTableMenuEntries);
  QCOMPARE(QGuiApplication::clipboard()->text(), table);
}

void SpeedTableTest::copyAsAlignedText() {
  TableDriver w;
  w.type("Text30", "pas lu");
  w.type("Combo1", "90");
  w.type("Text2", Localised("-2.5"));
  auto* field = w.text("Text5");
  ContextMenuEntries(field, field->rect().center(), "Copier en texte");
  QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  QCOMPARE(lines.size(), 24);
  QCOMPARE(lines.last(), QString());  // every line ends with a line break

  // First what each configuration is, in the short form of a setup's name with the locale's
  // separator, then a blank line. The tyre 1 typed since "Calculez" is not yet the table's.
  QCOMPARE(lines[0], "Configuration 1 : " + Localised("110/50-6.5, -4 %, 6×68"));
  QCOMPARE(lines[1], "Configuration 2 : " + Localised("110/50-6.5, -4 %, 6×58"));
  QVERIFY2(lines[0].endsWith("6×68") && lines[1].endsWith("6×58"),
           qPrintable(lines.mid(0, 2).join('\n')));
  QCOMPARE(lines[2], QString());
  lines = lines.mid(3);

  // One line for each engine speed, four columns, each cell right-aligned under its label: two
  // blanks at least between columns, a blank inside "10 000" only.
  const QString header = lines[0];
  QCOMPARE(header.simplified(), "Tours moteur Vitesse 1 Km/h Vitesse 2 Km/h Différence vitesses");
  QList<qsizetype> ends;
  for (const QString label :
       {"Tours moteur", "Vitesse 1 Km/h", "Vitesse 2 Km/h", "Différence vitesses"}) {
    ends << header.indexOf(label) + label.size();
  }
  const QRegularExpression cell(QStringLiteral("\\S+( \\S+)?"));
  QList<QStringList> table;
  for (const QString& line : lines.mid(1, 19)) {
    QStringList cells;
    QList<qsizetype> cellEnds;
    for (const QRegularExpressionMatch& match : cell.globalMatch(line)) {
      cells << match.captured();
      cellEnds << match.capturedEnd();
    }
    QCOMPARE(cellEnds, ends);
    QVERIFY2(line.size() <= 72, qPrintable(line));  // short enough for a mail
    table << cells;
  }
  // clang-format off
  QCOMPARE(table[0], QStringList({"1000", Localised("4.76"), Localised("5.58"), Localised("+0.82")}));
  QCOMPARE(table[4], QStringList({"5000", Localised("23.79"), "pas lu", Localised("+4.10")}));
  QCOMPARE(table[9], QStringList({"10 000", Localised("47.58"), Localised("55.79"), Localised("+8.20")}));
  QCOMPARE(table[18], QStringList({"15 500", Localised("73.76"), Localised("86.47"), Localised("+12.72")}));
  // clang-format on
  // The window's own texts are unchanged.
  QCOMPARE(w.shown("Text5"), Localised("4.75847060124714"));
}

// The heading says which configurations the numbers under it are of: those "Calculez" read last,
// whatever was typed since, so that a forum post never puts one pair over another's speeds;
// before any "Calculez", the fields as they are.
void SpeedTableTest::copyAsTextSaysWhatWasCalculated() {
  Form1Driver w;
  const auto copied = [&] {
    auto* field = w.text("Text5");
    ContextMenuEntries(field, field->rect().center(), "Copier en texte");
    return QGuiApplication::clipboard()->text().split('\n');
  };
  // The speed 1 of a line of the table, "10 000  59,92  …" read by its cells.
  const auto speed1 = [](const QString& line) { return line.simplified().section(' ', -3, -3); };
  w.type("Combo4", "8");
  w.type("Combo5", "72");
  QCOMPARE(copied()[0], "Configuration 1 : " + Localised("110/50-6.5, -4 %, 8×72"));

  w.click("Command1");
  w.type("Combo5", "58");
  w.type("Combo6", "90");
  QStringList lines = copied();
  QCOMPARE(lines[0], "Configuration 1 : " + Localised("110/50-6.5, -4 %, 8×72"));
  QCOMPARE(lines[1], "Configuration 2 : " + Localised("110/50-6.5, -4 %, 6×68"));
  // At 10 000 rev/min: 10 000 × 0,898822224680016 m × 60 / 1000 / (72/8) = 59,92 km/h.
  QVERIFY2(lines[13].trimmed().startsWith("10 000"), qPrintable(lines[13]));
  QCOMPARE(speed1(lines[13]), Localised("59.92"));

  w.click("Command1");
  lines = copied();
  QCOMPARE(lines[0], "Configuration 1 : " + Localised("110/50-6.5, -4 %, 8×58"));
  QCOMPARE(lines[1], "Configuration 2 : " + Localised("90/50-6.5, -4 %, 6×68"));
  // 10 000 × 0,898822224680016 × 60 / 1000 / (58/8) = 74,39 km/h.
  QCOMPARE(speed1(lines[13]), Localised("74.39"));
}

void SpeedTableTest::saveAsCsv() {
  TableDriver w;
  // A configuration's inputs are written as the numbers they read as, in the locale's form: a
  // rim typed with a period and a trailing zero, a text a spreadsheet would run as a formula, one
  // with both separators and quotes. The table's own engine speed is a cell of the table,
  // written as typed, where a formula stays text and the separators stay in one cell.
  w.type("Combo3", "6.50");
  w.type("Text2", "-4.5+0");
  w.type("Combo9", "7;b,\"c\"");
  const QString typedEngineSpeed = "=1;2,\"3\"";
  w.type("Text20", typedEngineSpeed);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QStringList proposed;
  QString answer = folder.filePath("vitesses");
  w.saveFile("SpeedTableFile")->setQuestion([&](const QString& path) {
    proposed << path;
    return answer;
  });
  auto* field = w.text("Text5");
  ContextMenuEntries(field, field->rect().center(), "Enregistrer le tableau…");
  QCOMPARE(proposed, QStringList{QDir::home().filePath("Tableau des vitesses.csv")});

  QFile file(folder.filePath("vitesses.csv"));  // the suffix was added
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));  // UTF-8, said in front for the spreadsheet
  QTextStream stream(bytes);
  stream.setEncoding(QStringConverter::Utf8);
  const QString text = stream.readAll();
  // Semicolons where the comma is the decimal separator, commas where the period is; numbers
  // as they are, unquoted.
  const QChar separator = ExpectedSeparator() == ',' ? ';' : ',';
  QVERIFY2(text.contains(separator + w.shown("Text5") + separator), qPrintable(text));
  const QList<QStringList> rows = ReadCsv(text, separator);
  QCOMPARE(rows.size(), 15);

  QStringList header = kHeaderCells.split('\t');
  header.last() = "'" + typedEngineSpeed;
  QCOMPARE(rows[0], header);
  const QList<std::pair<QString, QStringList>> tableRows = {{"Vitesse 1 Km/h", kSpeed1},
                                                            {"Vitesse 2 Km/h", kSpeed2},
                                                            {"Différence vitesses", kDifference}};
  for (qsizetype row = 0; row < tableRows.size(); ++row) {
    QStringList expected = {tableRows[row].first};
    for (const QString& name : tableRows[row].second) {
      expected << w.shown(name);
    }
    QCOMPARE(rows[row + 1], expected);
  }

  QCOMPARE(rows[4], QStringList{QString()});
  QCOMPARE(rows[5], QStringList({"", "Configuration 1", "Configuration 2"}));
  // clang-format off
  // The results as the fields show them: the tyre's 0,8642521391154 m enlarged by 4,5 % for
  // configuration 1 and by 4 % for 2; 68/6 and 58/7.
  const QList<QStringList> configurations = {
      {"Largeur", "110", "110"},
      {"Rapport L/ hauteur", "50", "50"},
      {"Taille", Localised("6.5"), Localised("6.5")},
      {"Bande de Roulement théorique mètres", Localised("0.8642521391154"), Localised("0.8642521391154")},
      {"Pourcentage de correction %", Localised("-4.5"), "-4"},
      {"Bande de Roulement corrigée mètres", Localised("0.903143485375593"), Localised("0.898822224680016")},
      {"Pignon", "6", "7"},
      {"Couronne", "68", "58"},
      {"Couple de transmission", Localised("11.3333333333333"), Localised("8.28571428571429")},
  };
  // clang-format on
  QCOMPARE(rows.mid(6), configurations);

  // Cancelled, the dialog leaves everything as it was.
  QVERIFY(file.remove());
  answer.clear();
  ContextMenuEntries(field, field->rect().center(), "Enregistrer le tableau…");
  QCOMPARE(proposed.size(), 2);
  QCOMPARE(proposed.last(), folder.filePath("Tableau des vitesses.csv"));  // the last folder used
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Crown 2 changed to 58 without "Calculez": the copy is of what the window shows, the file is
// written after calculating, as "Calculez" does, and the window then shows what it holds.
void SpeedTableTest::savedAfterCalculating() {
  Form1Driver w;
  w.click("Command1");
  w.type("Combo10", "58");
  auto* field = w.text("Text5");
  ContextMenuEntries(field, field->rect().center(), "Copier le tableau");
  const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
  QCOMPARE(copied[1].section('\t', 1), copied[2].section('\t', 1));  // both rows still at 68
  QCOMPARE(w.shown("Text25"), Localised("11.3333333333333"));

  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  w.saveFile("SpeedTableFile")->setQuestion([&](const QString&) {
    return folder.filePath("vitesses.csv");
  });
  ContextMenuEntries(field, field->rect().center(), "Enregistrer le tableau…");
  // Crown 58 over pinion 6; at 10 000 rev/min, 10 000 × 0,898822224680016 m × 60 / 1000 / (58/6)
  // = 55,79 km/h, 8,20 more than crown 68 gives.
  QCOMPARE(w.shown("Text25"), Localised("9.66666666666667"));
  QCOMPARE(ReadableShown(w.shown("Text35"), 2), Localised("55.79"));
  QCOMPARE(ReadableShown(w.shown("Text53"), 2, vorlix::core::Sign::Always), Localised("+8.20"));

  QFile file(folder.filePath("vitesses.csv"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QChar separator = ExpectedSeparator() == ',' ? ';' : ',';
  const QList<QStringList> rows = ReadCsv(QString::fromUtf8(file.readAll().mid(3)), separator);
  const QList<std::pair<qsizetype, QStringList>> written = {
      {2, kSpeed2}, {3, kDifference}, {13, {"Combo10"}}, {14, {"Text25"}}};
  for (const auto& [row, fields] : written) {
    QStringList shown;
    for (const QString& name : fields) {
      shown << w.shown(name);
    }
    QCOMPARE(rows[row].mid(fields.size() == 1 ? 2 : 1), shown);
  }
}

void SpeedTableTest::saveFailureIsShown() {
  TableDriver w;
  QTemporaryDir folder;
  const QString path = folder.filePath("absent/vitesses.csv");
  QString message;
  w.saveFile("SpeedTableFile")->setQuestion([&](const QString&) {
    // Answers the message box the failed write opens.
    QTimer::singleShot(0, &w.widget(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      message = box->text();
      box->accept();
    });
    return path;
  });
  // Should the message box not close, the test must not hang.
  QTimer::singleShot(5000, &w.widget(), [] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      box->close();
    }
  });
  // What an entry said before is taken back: the box says what happened instead.
  QTest::keyClick(w.text("Text5"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.find<QLabel>("TableMessage")->text(), "Tableau copié");
  auto* label = w.find<QLabel>("Label40");
  ContextMenuEntries(label, label->rect().center(), "Enregistrer le tableau…");
  QCOMPARE(w.find<QLabel>("TableMessage")->text(), QString());
  QVERIFY2(message.startsWith("Le tableau n'a pas pu être enregistré dans " +
                              QDir::toNativeSeparators(path) + " : l'écriture a échoué ("),
           qPrintable(message));
  QVERIFY(!QFile::exists(path));
}

void SpeedTableTest::confirmedUnderTheTable_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("said");  // "%1" for the folder the file was saved in
  QTest::newRow("copy") << "Copier le tableau"
                        << "Tableau copié";
  QTest::newRow("copy as text") << "Copier en texte"
                                << "Tableau copié en texte";
  QTest::newRow("CSV") << "Enregistrer le tableau…"
                       << "Tableau enregistré : …/%1/vitesses.csv";
  QTest::newRow("PDF") << "Enregistrer en PDF…"
                       << "Feuille enregistrée : …/%1/feuille.pdf";
}

// What the table's entries did is said under the table, as a notification for screen readers.
void SpeedTableTest::confirmedUnderTheTable() {
  QFETCH(QString, entry);
  QFETCH(QString, said);
  TableDriver w;
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  said.replace("%1", QFileInfo(folder.path()).fileName());
  w.saveFile("SpeedTableFile")->setQuestion([&](const QString&) {
    return folder.filePath("vitesses.csv");
  });
  w.saveFile("SheetPdfFile")->setQuestion([&](const QString&) {
    return folder.filePath("feuille.pdf");
  });
  auto* message = w.find<QLabel>("TableMessage");
  QCOMPARE(message->text(), QString());
  // While it says nothing, a reader's object navigation finds nothing there: no empty object,
  // focusable or not.
  QVERIFY(!message->isVisible());
  QVERIFY(QAccessible::queryAccessibleInterface(message)->state().invisible);
  QVERIFY(!QAccessible::queryAccessibleInterface(message)->state().focusable);
  auto* field = w.text("Text5");
  ContextMenuEntries(field, field->rect().center(), entry);
  QCOMPARE(message->text(), said);
  // A notification that reads as its text: a reader speaks it as it shows (screen_reader_bus
  // hears it through the desktop's bus).
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(message);
  QCOMPARE(described->role(), QAccessible::Notification);
  QCOMPARE(described->text(QAccessible::Name), said);
  QCOMPARE(message->focusPolicy() & Qt::TabFocus, 0);  // not a stop of the Tab round

  // Just under the table, on the window's line of buttons, and whole.
  const QRect table = w.find<QWidget>("Frame3")->geometry();
  const QRect line = message->geometry();
  QVERIFY(line.top() > table.bottom() && line.top() - table.bottom() < 15);
  QVERIFY(line.left() > table.left() && line.right() < table.right());
  QVERIFY(message->isVisible());
  QVERIFY2(message->heightForWidth(line.width()) <= line.height(), qPrintable(said));
}

void SpeedTableTest::confirmationGoesAfterAFewSeconds() {
  TableDriver w;
  auto* message = w.find<QLabel>("TableMessage");
  QTest::keyClick(w.text("Text5"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QElapsedTimer shown;
  shown.start();
  QCOMPARE(message->text(), "Tableau copié");
  QVERIFY(QTest::qWaitFor([&] { return message->text().isEmpty(); }, 10000));
  QVERIFY2(shown.elapsed() >= 3000, qPrintable(QString::number(shown.elapsed())));
  QVERIFY(!message->isVisible());
}

QTEST_MAIN(SpeedTableTest)
#include "speed_table_test.moc"
