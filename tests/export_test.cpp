#include <QtTest>

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "chart_tab.h"
#include "form1_driver.h"

using vorlix::test::AnalysisWindowDriver;
using vorlix::test::ContextMenuEntries;
using vorlix::ui::ChartTab;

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

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void chartPicture_data();
  void chartPicture();
  void chartPictureNotWritten();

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
  auto* tab = w.in<ChartTab>("Graphique");
  auto* view = w.in<QChartView>("Chart");
  QString proposed;
  tab->setImagePathQuestion([&](const QString& path) {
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
  w.in<ChartTab>("Graphique")->setImagePathQuestion([&](const QString&) { return path; });
  MessageCatcher catcher;
  ContextMenuEntries(view->viewport(), view->viewport()->rect().center(), "Enregistrer l'image…");
  QCOMPARE(catcher.messages.size(), 1);
  QVERIFY2(catcher.messages[0].startsWith(
               QStringLiteral("L'image n'a pas pu être enregistrée dans %1 : ")
                   .arg(QDir::toNativeSeparators(path))),
           qPrintable(catcher.messages[0]));
  QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
