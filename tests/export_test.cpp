#include <QtTest>

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>

#include "storage/setup_file.h"
#include "storage/setup_store.h"
#include "tests/form1_driver.h"
#include "ui/main_window/form1_layout.h"

using vorlix::storage::SetupStore;
using vorlix::test::AnalysisWindowDriver;
using vorlix::test::ContextMenuEntries;
using vorlix::test::ExpectedSeparator;
using vorlix::test::Form1Driver;
using vorlix::test::Localised;
using vorlix::test::Readable;
using vorlix::test::ReadableShown;
using vorlix::test::ReadNumber;

namespace {

// While it lives, closes every message box that opens and keeps its text.
class MessageCatcher : public QObject {
 public:
  MessageCatcher() {
    connect(&m_poll, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        box->close();
      }
    });
    m_poll.start(10);
  }

  QStringList messages;

 private:
  QTimer m_poll;
};

// Cells one after the other on a line of pdftotext's layout.
QRegularExpression CellsInARow(const QStringList& cells) {
  QStringList escaped;
  for (const QString& cell : cells) {
    escaped << QRegularExpression::escape(cell);
  }
  return QRegularExpression("(^| )" + escaped.join(" +") + "( |$)",
                            QRegularExpression::MultilineOption);
}

// Texts typed into the main window's fields, in this order: field name, text.
using vorlix::test::Typing;

// Whether the rider types a configuration's field, as against a result.
bool IsInput(vorlix::core::ConfigurationField field) {
  using enum vorlix::core::ConfigurationField;
  return field != Circumference && field != CorrectedCircumference && field != Ratio;
}

// What the sheet does not show as it should, each as "field: text": each row of both
// configurations on a line of its own, its caption, then configuration 1's and 2's inputs as the
// numbers they read as, in the locale's form ("6.50" typed is written 6,5 in French) so that they
// read as numbers wherever the sheet's text is pasted, and their results as the fields show them;
// and each column of the table on a line of its own, its engine speed, both speeds and the
// difference one after the other in readable form, the full texts of the fields nowhere.
QStringList MissingFromSheet(const QString& sheet, Form1Driver& w) {
  QStringList missing;
  for (const vorlix::ui::form1::ConfigurationFieldRow& row :
       vorlix::ui::form1::kConfigurationFields) {
    QString caption = w.find<QLabel>(QString::fromUtf8(row.caption))->text();
    if (!row.unit.empty()) {
      caption += " (" + w.find<QLabel>(QString::fromUtf8(row.unit))->text() + ")";
    }
    QStringList cells = {caption};
    for (std::string_view control : row.controls) {
      const QString shown = w.shown(QString::fromUtf8(control));
      cells << (IsInput(row.field) ? QLocale::c()
                                         .toString(ReadNumber(shown), 'g', 15)
                                         .replace('.', ExpectedSeparator())
                                   : shown.trimmed());
    }
    if (!sheet.contains(CellsInARow(cells))) {
      missing << cells.join(" | ");
    }
  }
  for (const vorlix::ui::form1::SpeedColumn& column : vorlix::ui::form1::kSpeedColumns) {
    const QString header = QString::fromUtf8(column.header);
    const QString speed1 = w.shown(QString::fromUtf8(column.speed1));
    const QString speed2 = w.shown(QString::fromUtf8(column.speed2));
    const QString difference = w.shown(QString::fromUtf8(column.difference));
    const QStringList cells = {column.isCustom() ? Readable(ReadNumber(w.shown(header)), 0)
                                                 : w.find<QLabel>(header)->text(),
                               ReadableShown(speed1, 2), ReadableShown(speed2, 2),
                               ReadableShown(difference, 2, vorlix::core::Sign::Always)};
    if (!sheet.contains(CellsInARow(cells))) {
      missing << header + ": " + cells.join(' ');
    }
    const QStringList shown = {speed1, speed2, difference};
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown[i].size() > cells[i + 1].size() && sheet.contains(shown[i])) {
        missing << header + ": " + shown[i] + " in full";
      }
    }
  }
  return missing;
}

// What a poppler tool says of a PDF file.
QString Poppler(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) {
    qFatal("%s is missing: scripts/install-deps.sh test installs poppler-utils", qPrintable(tool));
  }
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished() || process.exitCode() != 0) {
    qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF page and its box, in points from the page's top left corner.
struct Word {
  QString text;
  QRectF box;
};

// The words of a one-page PDF, as poppler finds them, in its reading order.
QList<Word> SheetWords(const QString& path) {
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
  QList<Word> words;
  for (const QRegularExpressionMatch& match :
       word.globalMatch(Poppler("pdftotext", {"-bbox", path, "-"}))) {
    words.append({match.captured(5),
                  QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                         QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
  }
  return words;
}

// Once the sheet's preview is open, presses its printer button and gives the print dialog that
// opens to `answer`, which closes it; the preview is then closed unless it printed.
void PrintFromThePreview(QWidget* over, const std::function<void(QPrintDialog*)>& answer) {
  // Should a dialog not close, the test must not hang.
  QTimer::singleShot(5000, over, [] {
    while (QWidget* dialog = QApplication::activeModalWidget()) {
      dialog->close();
    }
  });
  QTimer::singleShot(0, over, [answer] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview == nullptr) {
      return;
    }
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (auto* button : preview->findChildren<QToolButton*>()) {
      if (button->defaultAction() != nullptr && button->defaultAction()->text() == print) {
        QTimer::singleShot(0, preview, [answer] {
          if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            answer(dialog);
          }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        break;
      }
    }
    if (preview->isVisible()) {
      preview->reject();
    }
  });
}

}  // namespace

Q_DECLARE_METATYPE(Typing)

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void chartPicture_data();
  void chartPicture();
  void chartPictureNotWritten();
  void sheetSavedAsPdf_data();
  void sheetSavedAsPdf();
  void sheetPdfNotWritten();
  void sheetCalculatesFirst_data();
  void sheetCalculatesFirst();
  void sheetNamesTheSetups_data();
  void sheetNamesTheSetups();
  void printPreviewOfOnePage_data();
  void printPreviewOfOnePage();
  void printToFileStartsInTheLastPdfFolder();

 private:
  QTemporaryDir m_folder;
};

void ExportTest::initTestCase() {
  QVERIFY(m_folder.isValid());
}

void ExportTest::chartPicture_data() {
  QTest::addColumn<QString>("answered");  // the name given in the file dialog
  QTest::addColumn<QString>("saved");
  QTest::addColumn<bool>("svg");
  // clang-format off
  QTest::newRow("PNG")                    << "chart.png"  << "chart.png"      << false;
  QTest::newRow("SVG")                    << "chart.svg"  << "chart.svg"      << true;
  QTest::newRow("SVG in capitals")        << "CHART.SVG"  << "CHART.SVG"      << true;
  QTest::newRow("no extension")           << "chart"      << "chart.png"      << false;
  // A name that promises another kind of picture is not given PNG bytes under it.
  QTest::newRow("an extension for JPEG")  << "chart.jpg"  << "chart.jpg.png"  << false;
  // clang-format on
}

// "Enregistrer l'image…" from the chart's context menu writes the chart as the view shows it:
// a PNG image at the screen's pixel ratio, or an SVG drawing of the view's size.
void ExportTest::chartPicture() {
  QFETCH(QString, answered);
  QFETCH(QString, saved);
  QFETCH(bool, svg);
  AnalysisWindowDriver w;
  w.click("Command1");
  w.open();
  auto* view = w.in<QChartView>("Chart");
  // Where the readout's mark is at 12 000 rev/min, high in the plot.
  QChart* chart = view->chart();
  QCoreApplication::sendPostedEvents();
  const QRectF plot = chart->plotArea();
  const QPointF onMark(chart->mapToPosition(QPointF(12000, 0), chart->series().first()).x(),
                       plot.top() + plot.height() / 10);
  const qreal ratio = view->devicePixelRatioF();
  const QPoint onLine = (QPointF(view->mapFromScene(chart->mapToScene(onMark))) * ratio).toPoint();
  const QColor background(64, 64, 64);
  QString proposed;
  QColor shownOnLine;  // on the screen, as the picture is written
  w.saveFile("ChartImageFile")->setQuestion([&](const QString& path) {
    proposed = path;
    // Whether the right click left a reading marked depends on the desktop; the keys mark one.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < 24; ++i) {
      QTest::keyClick(view, Qt::Key_Right);
    }
    shownOnLine = view->grab().toImage().pixelColor(onLine);
    return m_folder.filePath(answered);
  });
  const QStringList entries = ContextMenuEntries(
      view->viewport(), view->viewport()->rect().center(), "Enregistrer l'image…");
  QCOMPARE(entries, (QStringList{"Enregistrer l'image…", "Copier l'image"}));
  QCOMPARE(QFileInfo(proposed).fileName(), "Graphique.png");

  const QString path = m_folder.filePath(saved);
  QVERIFY2(QFile::exists(path), qPrintable(QDir(m_folder.path()).entryList().join(", ")));
  if (svg) {
    QSvgRenderer drawing(path);
    QVERIFY(drawing.isValid());
    QCOMPARE(drawing.viewBox(), view->rect());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* shown : {"Vitesse selon les tours moteur", "Configuration 2", "15 000"}) {
      QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }
  } else {
    QImage image;
    QVERIFY(image.load(path, "PNG"));
    QCOMPARE(image.size(), view->size() * ratio);
    // Inside the plot, clear of grid lines and curves: the chart's dark grey.
    const QPoint inPlot = view->mapFromScene(
        view->chart()->mapToScene(plot.topLeft() + QPointF(plot.width() / 8, plot.height() / 10)));
    QCOMPARE(image.pixelColor((QPointF(inPlot) * ratio).toPoint()), background);
    // The chart on the screen marked its reading; its picture does not.
    QVERIFY(shownOnLine.isValid() && shownOnLine != background);
    QCOMPARE(image.pixelColor(onLine), background);
  }
  QFile::remove(path);
}

// A picture that cannot be written is reported, and no file is left behind.
void ExportTest::chartPictureNotWritten() {
  AnalysisWindowDriver w;
  w.open();
  auto* view = w.in<QChartView>("Chart");
  const QString path = m_folder.filePath("no such folder/chart.png");
  w.saveFile("ChartImageFile")->setQuestion([&](const QString&) { return path; });
  MessageCatcher catcher;
  ContextMenuEntries(view->viewport(), view->viewport()->rect().center(), "Enregistrer l'image…");
  QCOMPARE(catcher.messages.size(), 1);
  QVERIFY2(catcher.messages[0].startsWith(
               QStringLiteral("L'image n'a pas pu être enregistrée dans %1 : ")
                   .arg(QDir::toNativeSeparators(path))),
           qPrintable(catcher.messages[0]));
  QVERIFY(!QFile::exists(path));
}

void ExportTest::sheetSavedAsPdf_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QString>("answered");  // the name given in the file dialog
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QStringList>("tenThousand");  // the sheet's line at 10 000 rev/min, if known
  // clang-format off
  // 10 000 rev/min × 0,898822224680016 m × 60 / 1000 / (68/6) = 47,58 km/h.
  QTest::newRow("defaults") << Typing{} << "sheet.pdf" << "sheet.pdf"
      << QStringList{"10 000", Localised("47.58"), Localised("47.58"), Localised("0.00")};
  // Inputs as the numbers they read as, "6.50" as 6.5, " 58" as 58 and "120 mm" as 120, and a
  // custom engine speed with decimals, read whole.
  QTest::newRow("two different bikes")
      << Typing{{"Combo1", "90"}, {"Combo3", "6.50"}, {"Combo4", "7"}, {"Combo6", "120 mm"},
                {"Combo8", "8"}, {"Combo9", "5"}, {"Combo10", " 58"}, {"Text2", "-2.5"},
                {"Text20", "15500.5"}}
      << "sheet" << "sheet.pdf" << QStringList{};
  // What the fields show for a division by zero, and a name that is not a PDF's.
  QTest::newRow("pinion 0") << Typing{{"Combo9", "0"}} << "sheet.txt" << "sheet.txt.pdf"
      << QStringList{"10 000", Localised("47.58"), "#DIV/0!", "#DIV/0!"};
  // clang-format on
}

// "Enregistrer en PDF…" in the table's context menu writes one A4 landscape page whose text is
// the main window's: both configurations as the fields show them, the whole table to be read at
// a glance, and the date.
void ExportTest::sheetSavedAsPdf() {
  QFETCH(Typing, typing);
  QFETCH(QString, answered);
  QFETCH(QString, saved);
  QFETCH(QStringList, tenThousand);
  AnalysisWindowDriver w;
  for (const auto& [name, text] : typing) {
    w.type(name, Localised(text));
  }
  w.click("Command1");
  QString proposed;
  w.saveFile("SheetPdfFile")->setQuestion([&](const QString& path) {
    proposed = path;
    return m_folder.filePath(answered);
  });
  auto* field = w.text("Text33");
  const QStringList entries =
      ContextMenuEntries(field, field->rect().center(), "Enregistrer en PDF…");
  QCOMPARE(entries.mid(entries.size() - vorlix::test::kTableMenuEntries.size()),
           vorlix::test::kTableMenuEntries);
  QCOMPARE(QFileInfo(proposed).fileName(), "Feuille des vitesses.pdf");

  const QString path = m_folder.filePath(saved);
  QVERIFY2(QFile::exists(path), qPrintable(QDir(m_folder.path()).entryList().join(", ")));
  const QString info = Poppler("pdfinfo", {path});
  QVERIFY2(info.contains(QRegularExpression("\\nPages: +1\\n")), qPrintable(info));
  const QRegularExpressionMatch size =
      QRegularExpression("\\nPage size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)").match(info);
  QVERIFY2(size.hasMatch(), qPrintable(info));
  QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
  const QString text = Poppler("pdftotext", {"-layout", path, "-"});
  const QStringList missing = MissingFromSheet(text, w);
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join("; ")));
  if (!tenThousand.isEmpty()) {
    QVERIFY2(text.contains(CellsInARow(tenThousand)), qPrintable(tenThousand.join(' ')));
  }
  for (const char* caption :
       {"Configuration 1", "Configuration 2", "Pourcentage de correction (%)",
        "Bande de Roulement corrigée (mètres)", "Couple de transmission", "Vitesse 2 Km/h",
        "Différence vitesses", "10 000", "Configuration 2", "Vitesse selon les tours moteur"}) {
    QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
  }
  QVERIFY(text.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
  QFile::remove(path);
}

// A sheet that cannot be written is reported, and no file is left behind.
void ExportTest::sheetPdfNotWritten() {
  AnalysisWindowDriver w;
  const QString path = m_folder.filePath("no such folder/sheet.pdf");
  w.saveFile("SheetPdfFile")->setQuestion([&](const QString&) { return path; });
  MessageCatcher catcher;
  ContextMenuEntries(w.text("Text5"), w.text("Text5")->rect().center(), "Enregistrer en PDF…");
  QCOMPARE(catcher.messages.size(), 1);
  QVERIFY2(catcher.messages[0].startsWith(
               QStringLiteral("La feuille n'a pas pu être enregistrée dans %1 : ")
                   .arg(QDir::toNativeSeparators(path))),
           qPrintable(catcher.messages[0]));
  QVERIFY(!QFile::exists(path));
}

void ExportTest::sheetCalculatesFirst_data() {
  QTest::addColumn<QString>("entry");
  QTest::newRow("PDF") << "Enregistrer en PDF…";
  QTest::newRow("print") << "Imprimer…";
}

// Crown 2 changed to 58 without "Calculez": the sheet calculates first, as "Calculez" does, so
// that its crown, its ratio, its table and its chart describe one state, which the window then
// shows too.
void ExportTest::sheetCalculatesFirst() {
  QFETCH(QString, entry);
  AnalysisWindowDriver w;
  w.click("Command1");
  w.type("Combo10", "58");
  QCOMPARE(w.shown("Text25"), Localised("11.3333333333333"));  // still crown 68's ratio
  const QString path = m_folder.filePath("state.pdf");
  w.saveFile("SheetPdfFile")->setQuestion([&](const QString&) { return path; });
  // The preview opens from the menu once it has closed: what the window shows while it is open.
  QString previewRatio;
  QTimer poll;
  connect(&poll, &QTimer::timeout, &w.widget(), [&] {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      previewRatio = w.shown("Text25");
      preview->reject();
    }
  });
  poll.start(10);
  ContextMenuEntries(w.text("Text33"), w.text("Text33")->rect().center(), entry);

  // Crown 58 over pinion 6; at 10 000 rev/min, 10 000 × 0,898822224680016 m × 60 / 1000 / (58/6)
  // = 55,79 km/h, 8,20 more than crown 68 gives.
  QCOMPARE(w.shown("Text25"), Localised("9.66666666666667"));
  QCOMPARE(Readable(ReadNumber(w.shown("Text35")), 2), Localised("55.79"));
  QCOMPARE(Readable(ReadNumber(w.shown("Text53")), 2, vorlix::core::Sign::Always),
           Localised("+8.20"));
  if (entry == "Imprimer…") {
    QCOMPARE(previewRatio, Localised("9.66666666666667"));
    return;
  }
  const QString text = Poppler("pdftotext", {"-layout", path, "-"});
  const QStringList missing = MissingFromSheet(text, w);
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join("; ")));
  QVERIFY(text.contains(
      CellsInARow({"10 000", Localised("47.58"), Localised("55.79"), Localised("+8.20")})));
  QFile::remove(path);
}

void ExportTest::sheetNamesTheSetups_data() {
  QTest::addColumn<QStringList>("loaded");  // the setups loaded into configurations 1 and 2
  QTest::addColumn<Typing>("typing");       // then typed
  QTest::addColumn<QStringList>("named");   // what the sheet says under the titles
  // 60 characters, as long as a name may be.
  const QString longest = "Circuit de Lédenon, pneus tendres, réglage du 12 mai, pluie.";
  // clang-format off
  QTest::newRow("configuration 1") << QStringList{"Route", ""} << Typing{}
      << QStringList{"Route", ""};
  QTest::newRow("configuration 2") << QStringList{"", "Route"} << Typing{}
      << QStringList{"", "Route"};
  // Written whole, the longest name too, and the sheet still on its page.
  QTest::newRow("both, one name long") << QStringList{longest, "Route"} << Typing{}
      << QStringList{longest, "Route"};
  // A configuration whose texts are no longer its setup's is not named after it.
  QTest::newRow("changed since") << QStringList{"Route", "Route"} << Typing{{"Combo5", "63"}}
      << QStringList{"", "Route"};
  QTest::newRow("both changed") << QStringList{"Route", "Route"}
      << Typing{{"Combo1", "110"}, {"Text23", "-2"}} << QStringList{"", ""};
  // clang-format on
}

// Under each configuration's title, the sheet names the saved setup it was loaded from, while
// the configuration still holds that setup's six texts.
void ExportTest::sheetNamesTheSetups() {
  QFETCH(QStringList, loaded);
  QFETCH(Typing, typing);
  QFETCH(QStringList, named);
  const QString setups = SetupStore::defaultPath();
  QVERIFY(QDir().mkpath(QFileInfo(setups).absolutePath()));
  const vorlix::core::SetupTexts rain = {.width = "90",
                                         .aspectRatio = "65",
                                         .rimSize = "8",
                                         .correctionPercent = "-1",
                                         .pinion = "5",
                                         .crown = "58"};
  std::vector<vorlix::core::Setup> stored;
  for (const QString& name : loaded) {
    if (!name.isEmpty() && std::none_of(stored.begin(), stored.end(), [&](const auto& setup) {
          return setup.name == name.toStdString();
        })) {
      stored.push_back(
          {.name = name.toStdString(), .texts = rain, .savedAt = 1000, .decimalSeparator = {}});
    }
  }
  QCOMPARE(vorlix::storage::WriteSetupFile(setups, stored), QString());
  AnalysisWindowDriver w;
  w.open();
  for (int configuration : {1, 2}) {
    if (!loaded[configuration - 1].isEmpty()) {
      w.loadSetup(loaded[configuration - 1], configuration);
    }
  }
  for (const auto& [name, text] : typing) {
    w.type(name, Localised(text));
  }
  const QString path = m_folder.filePath("setups.pdf");
  w.saveFile("SheetPdfFile")->setQuestion([&](const QString&) { return path; });
  ContextMenuEntries(w.text("Text33"), w.text("Text33")->rect().center(), "Enregistrer en PDF…");
  QFile::remove(setups);

  const QString info = Poppler("pdfinfo", {path});
  QVERIFY2(info.contains(QRegularExpression("\\nPages: +1\\n")), qPrintable(info));
  // The words between the titles and the first caption, "Largeur": the caption of the row of
  // setups, leftmost, then each name whole in its title's column, ending where its title ends.
  const QList<Word> words = SheetWords(path);
  const auto first = [&](const QString& text) {
    const auto found = std::find_if(words.begin(), words.end(),
                                    [&](const Word& word) { return word.text == text; });
    return found != words.end() ? found->box : QRectF();
  };
  const QRectF titles = first("Configuration");
  const QRectF largeur = first("Largeur");
  QList<double> ends;  // where each title ends, left to right
  for (const Word& word : words) {
    if ((word.text == "1" || word.text == "2") && word.box.top() == titles.top()) {
      ends << word.box.right();
    }
  }
  std::sort(ends.begin(), ends.end());
  QCOMPARE(ends.size(), 2);
  // Left to right along each line, the lines top to bottom.
  QList<Word> under;
  for (const Word& word : words) {
    if (word.box.top() > titles.bottom() && word.box.bottom() < largeur.top() &&
        word.box.right() <= ends[1] + 0.5) {
      under << word;
    }
  }
  std::sort(under.begin(), under.end(), [](const Word& a, const Word& b) {
    return std::pair(a.box.top(), a.box.left()) < std::pair(b.box.top(), b.box.left());
  });
  if (named == QStringList{"", ""}) {
    QCOMPARE(under.size(), 0);
  } else {
    const auto caption =
        std::min_element(under.begin(), under.end(),
                         [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    QVERIFY(caption != under.end());
    QCOMPARE(caption->text, "Réglage");
    const double captionEnd = caption->box.right();
    for (qsizetype column = 0; column < 2; ++column) {
      QStringList name;
      for (const Word& word : under) {
        const double columnStart = column == 0 ? captionEnd : ends[0] + 0.5;
        if (word.box.left() > columnStart && word.box.right() <= ends[column] + 0.5) {
          name << word.text;
        }
      }
      QCOMPARE(name.join(' '), named[column]);
    }
  }
  QVERIFY(MissingFromSheet(Poppler("pdftotext", {"-layout", path, "-"}), w).isEmpty());
  QFile::remove(path);
}

void ExportTest::printPreviewOfOnePage_data() {
  QTest::addColumn<bool>("fromAnalysis");
  QTest::newRow("main window") << false;
  QTest::newRow("analysis window") << true;
}

// Ctrl+P in either window opens the print dialog's preview, over that window, of the sheet on
// one A4 landscape page.
void ExportTest::printPreviewOfOnePage() {
  QFETCH(bool, fromAnalysis);
  AnalysisWindowDriver w;
  w.click("Command1");
  QWidget* window = &w.widget();
  QWidget* focus = w.combo("Combo1")->lineEdit();
  if (fromAnalysis) {
    window = w.open();
    w.showTab(1);
    focus = w.in<QLineEdit>("CalibrationEngineSpeed");
  }
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  int pages = 0;
  QPageLayout layout;
  QWidget* over = nullptr;
  QTimer::singleShot(0, window, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview == nullptr) {
      return;
    }
    over = preview->parentWidget();
    auto* pageView = preview->findChild<QPrintPreviewWidget*>();
    pageView->updatePreview();
    pages = pageView->pageCount();
    layout = preview->printer()->pageLayout();
    preview->reject();
  });
  QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(pages, 1);
  QCOMPARE(over, window);
  QCOMPARE(layout.orientation(), QPageLayout::Landscape);
  QCOMPARE(layout.pageSize().id(), QPageSize::A4);
}

// The print dialog's "Print to File" proposes the sheet in the folder the last PDF was saved in,
// as "Enregistrer en PDF…" does; a sheet printed to a file is a PDF saved there, and the next save
// starts beside it.
void ExportTest::printToFileStartsInTheLastPdfFolder() {
  AnalysisWindowDriver w;
  QTemporaryDir saved;
  QTemporaryDir printed;
  QVERIFY(saved.isValid() && printed.isValid());
  QString proposed;
  w.saveFile("SheetPdfFile")->setQuestion([&](const QString& path) {
    proposed = path;
    return saved.filePath("premier.pdf");
  });
  auto* field = w.text("Text5");
  ContextMenuEntries(field, field->rect().center(), "Enregistrer en PDF…");
  QVERIFY(QFile::exists(saved.filePath("premier.pdf")));

  // Ctrl+P in the window that has the keyboard, then the preview's printer button.
  const auto print = [&](const std::function<void(QPrintDialog*)>& answer) {
    w.widget().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.widget()));
    PrintFromThePreview(&w.widget(), answer);
    QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
  };
  QString offered;
  print([&](QPrintDialog* dialog) {
    offered = dialog->findChild<QLineEdit*>("filename")->text();
    dialog->reject();
  });
  QCOMPARE(offered, saved.filePath("Feuille des vitesses.pdf"));

  const QString path = printed.filePath("sortie.pdf");
  print([&](QPrintDialog* dialog) {
    Form1Driver::retype(dialog->findChild<QLineEdit*>("filename"), path);
    dialog->accept();
  });
  QVERIFY(QFile::exists(path));
  QVERIFY(Poppler("pdftotext", {path, "-"}).contains("Configuration 2"));
  ContextMenuEntries(field, field->rect().center(), "Enregistrer en PDF…");
  QCOMPARE(proposed, printed.filePath("Feuille des vitesses.pdf"));
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
