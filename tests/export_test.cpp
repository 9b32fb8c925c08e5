#include <QtTest>

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "tests/form1_driver.h"

using vorlix::test::AnalysisWindowDriver;
using vorlix::test::ContextMenuEntries;
using vorlix::test::Localised;
using vorlix::test::Readable;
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

// Texts typed into the main window's fields, in this order: field name, text.
using Typing = QList<std::pair<QString, QString>>;

// The fields whose texts the sheet shows: both configurations' inputs and results, the table's
// headers, both speed rows and the differences.
QStringList SheetFields() {
  QStringList fields = {"Combo1", "Combo2", "Combo3",  "Text2",  "Text1",  "Text3",  "Combo4",
                        "Combo5", "Text4",  "Combo6",  "Combo7", "Combo8", "Text23", "Text22",
                        "Text24", "Combo9", "Combo10", "Text25", "Text20"};
  for (int k = 5; k <= 19; ++k) {
    fields << QStringLiteral("Text%1").arg(k) << QStringLiteral("Text%1").arg(k + 21)
           << QStringLiteral("Text%1").arg(k + 39);
  }
  fields << "Text21"
         << "Text41"
         << "Text59";
  for (int k = 60; k <= 68; ++k) {
    fields << QStringLiteral("Text%1").arg(k);
  }
  return fields;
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
  void printPreviewOfOnePage_data();
  void printPreviewOfOnePage();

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
  QString proposed;
  w.saveFile("ChartImageFile")->setQuestion([&](const QString& path) {
    proposed = path;
    return m_folder.filePath(answered);
  });
  const QStringList entries = ContextMenuEntries(
      view->viewport(), view->viewport()->rect().center(), "Enregistrer l'image…");
  QCOMPARE(entries, QStringList{"Enregistrer l'image…"});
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
    const qreal ratio = view->devicePixelRatioF();
    QCOMPARE(image.size(), view->size() * ratio);
    // Inside the plot, clear of grid lines and curves: the chart's dark grey.
    const QRectF plot = view->chart()->plotArea();
    const QPoint inPlot = view->mapFromScene(
        view->chart()->mapToScene(plot.topLeft() + QPointF(plot.width() / 8, plot.height() / 10)));
    QCOMPARE(image.pixelColor((QPointF(inPlot) * ratio).toPoint()), QColor(64, 64, 64));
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
  // clang-format off
  QTest::newRow("defaults") << Typing{} << "sheet.pdf" << "sheet.pdf";
  // Inputs as typed, "6.50" and " 58", and a custom engine speed with decimals.
  QTest::newRow("two different bikes")
      << Typing{{"Combo1", "90"}, {"Combo3", "6.50"}, {"Combo4", "7"}, {"Combo8", "8"},
                {"Combo9", "5"}, {"Combo10", " 58"}, {"Text2", "-2.5"}, {"Text20", "15500.5"}}
      << "sheet" << "sheet.pdf";
  // What the fields show for a division by zero, and a name that is not a PDF's.
  QTest::newRow("pinion 0") << Typing{{"Combo9", "0"}} << "sheet.txt" << "sheet.txt.pdf";
  // clang-format on
}

// "Enregistrer en PDF…" in the table's context menu writes one A4 landscape page whose text is
// the main window's: both configurations and the whole table, as the fields show them, and the
// date.
void ExportTest::sheetSavedAsPdf() {
  QFETCH(Typing, typing);
  QFETCH(QString, answered);
  QFETCH(QString, saved);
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
  for (const QString& name : SheetFields()) {
    QVERIFY2(text.contains(w.shown(name).trimmed()), qPrintable(name + ": " + w.shown(name)));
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
  for (const QString& name : SheetFields()) {
    QVERIFY2(text.contains(w.shown(name).trimmed()), qPrintable(name + ": " + w.shown(name)));
  }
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

QTEST_MAIN(ExportTest)
#include "export_test.moc"
