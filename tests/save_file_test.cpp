/*
 * Checks how SaveFile turns a proposed name and an answer into the path to write, and how
 * ShortPath cuts a path for display. No dialog opens: setQuestion takes a lambda that receives the
 * proposed path and returns the answer, and ask() works around it. Two tests run once per row of
 * their data functions, while folderUsedLast calls a single SaveFile repeatedly, because the
 * folder is state kept between calls.
 */
#include <QtTest>

#include <array>

#include "ui/toolkit/save_file.h"
#include "ui/toolkit/short_path.h"

using vorlix::ui::SaveFile;

namespace {

constexpr std::array<SaveFile::Kind, 1> kPdf = {{{"Documents PDF (*.pdf)", "pdf"}}};
constexpr std::array<SaveFile::Kind, 2> kPictures = {{
    {"Image PNG (*.png)", "png"},
    {"Dessin SVG (*.svg)", "svg"},
}};

}  // namespace

// Every window saves through the same flow: what it proposes, where the dialog opens, and the
// suffix a chosen name ends with.
class SaveFileTest : public QObject {
  Q_OBJECT

 private slots:
  void suffixOfTheKind_data();
  void suffixOfTheKind();
  void folderUsedLast();
  void shortPath_data();
  void shortPath();
};

void SaveFileTest::suffixOfTheKind_data() {
  QTest::addColumn<bool>("pictures");
  QTest::addColumn<QString>("answered");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("saved");
  QTest::newRow("no suffix") << false << "/d/feuille" << 0 << "/d/feuille.pdf";
  QTest::newRow("its own suffix") << false << "/d/feuille.pdf" << 0 << "/d/feuille.pdf";
  QTest::newRow("its own, in capitals") << false << "/d/FEUILLE.PDF" << 0 << "/d/FEUILLE.PDF";
  // A foreign suffix is kept and the kind's is added after it, so feuille.txt becomes
  // feuille.txt.pdf.
  QTest::newRow("another suffix") << false << "/d/feuille.txt" << 0 << "/d/feuille.txt.pdf";
  QTest::newRow("a dot inside the name") << false << "/d/v1.2" << 0 << "/d/v1.2.pdf";
  // An empty answer means cancelled and must stay empty, not become ".pdf".
  QTest::newRow("cancelled") << false << "" << 0 << "";
  // Kind 0 is PNG, yet .svg stays: a suffix of either offered kind is accepted.
  QTest::newRow("either kind's suffix") << true << "/d/chart.svg" << 0 << "/d/chart.svg";
  QTest::newRow("the kind chosen") << true << "/d/chart" << 1 << "/d/chart.svg";
  QTest::newRow("another, kind chosen") << true << "/d/chart.txt" << 1 << "/d/chart.txt.svg";
  QTest::newRow("another, first kind") << true << "/d/chart.jpg" << 0 << "/d/chart.jpg.png";
}

void SaveFileTest::suffixOfTheKind() {
  QFETCH(bool, pictures);
  QFETCH(QString, answered);
  QFETCH(int, kind);
  // A span can view either array, though their sizes differ.
  std::span<const SaveFile::Kind> kinds = kPdf;
  if (pictures) {
    kinds = kPictures;
  }
  SaveFile file(QStringLiteral("File"), "Enregistrer", kinds, QStringLiteral("/home"), nullptr);
  // The return type is spelled out because a lambda cannot deduce it from a braced list.
  file.setQuestion([&](const QString&) -> SaveFile::Answer {
    return {answered, static_cast<std::size_t>(kind)};
  });
  QTEST(file.ask(QStringLiteral("proposé"), nullptr), "saved");
}

void SaveFileTest::folderUsedLast() {
  SaveFile file(QStringLiteral("File"), "Enregistrer", kPdf, QStringLiteral("/home/pilote"),
                nullptr);
  QStringList proposed;
  QString answer = QStringLiteral("/tmp/sorties/feuille.pdf");
  // Captures answer by reference, so clearing it below turns the later calls into cancellations.
  file.setQuestion([&](const QString& path) {
    proposed << path;
    return answer;
  });
  QCOMPARE(file.ask(QStringLiteral("Feuille.pdf"), nullptr), answer);
  // Cancelled: the folder stays the one last chosen.
  answer.clear();
  QCOMPARE(file.ask(QStringLiteral("Feuille.pdf"), nullptr), QString());
  QCOMPARE(file.ask(QStringLiteral("Autre.pdf"), nullptr), QString());
  // The first path uses the starting folder; the third still uses /tmp/sorties after a
  // cancellation.
  QCOMPARE(proposed, QStringList({"/home/pilote/Feuille.pdf", "/tmp/sorties/Feuille.pdf",
                                  "/tmp/sorties/Autre.pdf"}));
}

void SaveFileTest::shortPath_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("shown");
  // clang-format off
  QTest::newRow("deep")              << "/home/rider/Documents/tableau.csv" << "…/Documents/tableau.csv";
  QTest::newRow("two folders")       << "/home/rider/tableau.csv"           << "…/rider/tableau.csv";
  // Only the root precedes tmp, so an ellipsis would hide nothing.
  QTest::newRow("nothing to cut")    << "/tmp/tableau.csv"                  << "/tmp/tableau.csv";
  QTest::newRow("at the root")       << "/tableau.csv"                      << "/tableau.csv";
  QTest::newRow("blanks and accents") << "/home/rider/Mes réglages/feuille 1.pdf" << "…/Mes réglages/feuille 1.pdf";
  // clang-format on
}

// What a confirmation shows of the file written: its folder's last part and its name.
void SaveFileTest::shortPath() {
  QFETCH(QString, path);
  QTEST(vorlix::ui::ShortPath(path), "shown");
}

// No application object is created, which suffices while lambdas answer for the dialog.
QTEST_APPLESS_MAIN(SaveFileTest)
#include "save_file_test.moc"
