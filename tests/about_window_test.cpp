/*
 * Drives the about window as a user would and checks its texts, colours, layout, cursors, pictures
 * and ways of closing, then the opening of web addresses. Controls are looked up by object name
 * through Find, so a renamed control ends the whole program rather than failing one check. The
 * closing tests go through RunModally, which queues the user's action, then blocks in the window's
 * own modal loop while a timer stands by to end a run that hangs. Nothing is carried from one test
 * to the next: those that need a window build their own.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>

#include "tests/form1_driver.h"
#include "ui/about_window/about_window.h"
#include "ui/site_address.h"
#include "ui/toolkit/open_address.h"
#include "ui/vorlix_version.h"

using vorlix::test::AddressRecorder;
using vorlix::ui::AboutWindow;

namespace {

// Object names in numeric order, not the order on screen: Label4 stands above Label3.
const QStringList kLabels = {"Label1", "Label2", "Label3", "Label4"};

// Both the type and the name must match. A failed lookup ends the program through qFatal, because
// QVERIFY can only leave a function that returns nothing; callers therefore use the result without
// a null check.
template <typename W>
W* Find(const QWidget& window, const QString& name) {
  auto* widget = window.findChild<W*>(name);
  if (widget == nullptr) {
    qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
  }
  return widget;
}

QStringList LabelTexts(const AboutWindow& about) {
  QStringList texts;
  for (const QString& name : kLabels) {
    texts.append(Find<QLabel>(about, name)->text());
  }
  return texts;
}

// Adds up the differences of the three channels and ignores alpha, so the result runs from 0 to
// 765. From (64, 64, 64) to (255, 255, 128) it is 191 + 191 + 64 = 446.
int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// RunModally's switch acts on each value; one without a case there would leave the window open
// until the guard ends it.
enum class Closing { RetourClicked, RetourByKeyboard, CloseBox };

// Both flags start false, so a run whose queued action never executes fails the checks in
// closing().
struct ModalRun {
  bool wasModal = false;
  bool closedInTime = false;
};

// Runs the window modally as the main window does, and closes it the given way as soon as it is
// up. A window that ignores the closing is ended after a few seconds and reported.
ModalRun RunModally(AboutWindow& about, Closing how) {
  ModalRun run;
  bool timedOut = false;
  // Must be queued before exec(), which blocks until the window closes; the zero delay makes it
  // run once the modal loop is turning.
  QTimer::singleShot(0, &about, [&] {
    run.wasModal = QApplication::activeModalWidget() == &about;
    // A window manager activates a newly shown window; the offscreen platform waits to be asked.
    about.activateWindow();
    // The wait processes events, so the guard below can fire during it. Returning without closing
    // leaves the guard to end the run and mark it as timed out.
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; })) {
      return;
    }
    switch (how) {
      case Closing::RetourClicked:
        QTest::mouseClick(Find<QPushButton>(about, "Command1"), Qt::LeftButton);
        break;
      case Closing::RetourByKeyboard:
        // Keys go where the focus is: the window opens with Retour focused.
        if (QWidget* focus = QApplication::focusWidget()) {
          QTest::keyClick(focus, Qt::Key_Space);
        }
        break;
      case Closing::CloseBox:
        // What the window manager does when the close box is clicked.
        about.close();
        break;
    }
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &about, [&] {
    timedOut = true;
    // Accepted differs from the Rejected that a user's closing must give, so a forced end cannot
    // pass for one.
    about.done(QDialog::Accepted);
  });
  guard.start(5000);
  const int result = about.exec();
  run.closedInTime = !timedOut && result == QDialog::Rejected && !about.isVisible();
  return run;
}

}  // namespace

// Lets a Closing be stored in a test table and fetched again. The macro has to stand outside any
// namespace, hence its place here.
Q_DECLARE_METATYPE(Closing)

class AboutWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs these slots in the order declared. A slot ending in _data is not a test: it fills
  // the table for the slot of the same name, which then runs once per row.
  void captionAndIcon();
  void texts_data();
  void texts();
  void textIsLightYellowOnDarkGrey();
  void linesReadFromTheTop();
  void retourButton();
  void opensOnTheScreen();
  void closing_data();
  void closing();
  void nextShowingStartsFromStoredTexts();
  void pictures_data();
  void pictures();
  void iconForTheDesktop();
  void siteAddressIsAWebAddress();
  void openAddress_data();
  void openAddress();
};

void AboutWindowTest::captionAndIcon() {
  AboutWindow about;
  QCOMPARE(about.objectName(), "Form2");
  QCOMPARE(about.windowTitle(), QString::fromUtf8("à propos de Vorlix   V%1").arg(kVersionText));
  const QImage icon =
      QImage(":/vorlix/icon.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Without this check a missing resource and an empty window icon would both be null images and
  // compare as equal.
  QVERIFY(!icon.isNull());
  QCOMPARE(about.windowIcon().pixmap(32, 32).toImage().convertToFormat(
               QImage::Format_ARGB32_Premultiplied),
           icon);
  // The user cannot resize it.
  QCOMPARE(about.minimumSize(), about.maximumSize());
}

void AboutWindowTest::texts_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");  // empty: our own wording, on one line
  // clang-format off
  QTest::newRow("credit") << "Label1" << QString();
  QTest::newRow("purpose") << "Label2"
                           << "C'est un utilitaire qui a pour but de faliciter les calcul de "
                              "rapports de transmission pour les pocket-bike";
  QTest::newRow("comparison") << "Label4"
                              << "Vous pourez comparer les vitesses de votre pocket-bike en "
                                 "fonction des différentes combinaisons de pignons et couronnes.";
  QTest::newRow("thanks") << "Label3" << QString();
  // clang-format on
}

void AboutWindowTest::texts() {
  QFETCH(QString, label);
  QFETCH(QString, text);
  AboutWindow about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  const QLabel* shown = Find<QLabel>(about, label);
  const QFontMetrics metrics(shown->font());
  // Despite its name this returns the whole rectangle the wrapped text takes at a given width: the
  // height shows how many lines it needs, the width whether a single word is too long for the box.
  const auto heightAt = [&](int width) {
    return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, shown->text());
  };
  const QRect needed = heightAt(shown->width());
  const int oneLine = heightAt(100000).height();
  if (text.isEmpty()) {
    QVERIFY(!shown->text().isEmpty());
    QCOMPARE(needed.height(), oneLine);
  } else {
    QCOMPARE(shown->text(), text);
    // The long texts must really wrap; a box wide enough to hold one on a single line fails.
    QVERIFY(needed.height() > oneLine);
  }
  // Nothing of the text is cut off by its box.
  QVERIFY2(needed.height() <= shown->height(),
           qPrintable(QStringLiteral("%1 of %2 pixels").arg(needed.height()).arg(shown->height())));
  QVERIFY(needed.width() <= shown->width());
}

void AboutWindowTest::textIsLightYellowOnDarkGrey() {
  AboutWindow about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  const QImage window = about.grab().toImage();
  // The grab holds device pixels; at 200 % each control covers twice its size.
  const qreal scale = window.devicePixelRatio();
  const QRgb darkGrey = qRgb(64, 64, 64);
  const QRgb lightYellow = qRgb(255, 255, 128);
  QCOMPARE(window.pixel(1, 1), darkGrey);
  for (const QString& name : kLabels) {
    const QRectF logical = Find<QLabel>(about, name)->geometry();
    // At 200 % a label 100 units wide is read as 200 pixels. QRect's bottom and right are the last
    // row and column inside it, hence the <= in the loops.
    const QRect box(QRectF(logical.topLeft() * scale, logical.size() * scale).toRect());
    QHash<QRgb, int> counts;
    // Starting from the background, at distance 0, means that a label with nothing drawn in it
    // stays dark grey here and fails below, at 446 against an allowance of 12.
    QRgb text = darkGrey;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QRgb pixel = window.pixel(x, y);
        ++counts[pixel];
        if (Distance(pixel, darkGrey) > Distance(text, darkGrey)) {
          text = pixel;
        }
      }
    }
    // Most of a label is its background; its strongest pixel is a fully covered stroke.
    const QRgb background =
        std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    QCOMPARE(background, darkGrey);
    QVERIFY2(Distance(text, lightYellow) <= 12,
             qPrintable(name + QStringLiteral(" text is ") + QColor(text).name()));
  }
}

void AboutWindowTest::linesReadFromTheTop() {
  AboutWindow about;
  const QStringList fromTheTop = {"Label1", "Label2", "Label4", "Label3", "Command1"};
  for (qsizetype i = 0; i < fromTheTop.size(); ++i) {
    const QRect box = Find<QWidget>(about, fromTheTop[i])->geometry();
    QVERIFY2(about.rect().contains(box), qPrintable(fromTheTop[i]));
    if (i > 0) {
      // bottom() is the last row inside the upper control, so two controls that share even one row
      // fail.
      QVERIFY2(Find<QWidget>(about, fromTheTop[i - 1])->geometry().bottom() < box.top(),
               qPrintable(fromTheTop[i]));
    }
  }
}

void AboutWindowTest::retourButton() {
  AboutWindow about;
  QCOMPARE(Find<QPushButton>(about, "Command1")->cursor().shape(), Qt::PointingHandCursor);
  // A widget with no cursor of its own reports its parent's, so the window and the labels are
  // checked too: the hand must not come from the window.
  QCOMPARE(about.cursor().shape(), Qt::ArrowCursor);
  for (const QString& name : kLabels) {
    QCOMPARE(Find<QLabel>(about, name)->cursor().shape(), Qt::ArrowCursor);
  }
  QVERIFY(Find<QPushButton>(about, "Command1")->font().bold());
}

void AboutWindowTest::opensOnTheScreen() {
  AboutWindow about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QVERIFY2(vorlix::test::IsOnItsScreen(about),
           qPrintable(QStringLiteral("%1,%2").arg(about.x()).arg(about.y())));
}

void AboutWindowTest::closing_data() {
  QTest::addColumn<Closing>("how");
  // clang-format off
  QTest::newRow("Retour clicked") << Closing::RetourClicked;
  QTest::newRow("Retour from the keyboard") << Closing::RetourByKeyboard;
  QTest::newRow("close box") << Closing::CloseBox;
  // clang-format on
}

void AboutWindowTest::closing() {
  QFETCH(Closing, how);
  // A visible parent lets the test see that closing the modal window leaves the one behind it open
  // and no longer blocked.
  QWidget mainWindow;
  mainWindow.show();
  QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
  AboutWindow about(&mainWindow);
  const ModalRun run = RunModally(about, how);
  QVERIFY(run.wasModal);
  QVERIFY(run.closedInTime);
  QVERIFY(mainWindow.isVisible());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void AboutWindowTest::nextShowingStartsFromStoredTexts() {
  QStringList stored;
  {
    // The inner scope destroys this window before the second one is built, so a changed text seen
    // later could not come from a live first window.
    AboutWindow first;
    stored = LabelTexts(first);
    for (const QString& name : kLabels) {
      Find<QLabel>(first, name)->setText(QStringLiteral("changed"));
    }
    QVERIFY(RunModally(first, Closing::RetourClicked).closedInTime);
  }
  AboutWindow second;
  QCOMPARE(LabelTexts(second), stored);
}

void AboutWindowTest::pictures_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<QSize>("size");
  // clang-format off
  QTest::newRow("icon") << ":/vorlix/icon.png" << QSize(32, 32);
  QTest::newRow("banner") << ":/vorlix/banner.png" << QSize(280, 156);
  // clang-format on
}

void AboutWindowTest::pictures() {
  QFETCH(QString, resource);
  QFETCH(QSize, size);
  const QImage picture(resource);
  QVERIFY2(!picture.isNull(), qPrintable(resource + QStringLiteral(" is not in the program")));
  QCOMPARE(picture.size(), size);
  QVERIFY(picture.hasAlphaChannel());
  // The window's colour shows through around the drawing.
  for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)}) {
    // For the 32 × 32 icon the corners are (0, 0) and (31, 31). The size was compared first, so
    // both points lie inside the picture.
    QCOMPARE(qAlpha(picture.pixel(corner)), 0);
  }
}

void AboutWindowTest::iconForTheDesktop() {
  QFile file(":/vorlix/icon.svg");
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QVERIFY(svg.readNextStartElement());
  QCOMPARE(svg.name().toString(), "svg");
  // Compared as text, so a value with a unit, such as "32px", fails.
  QCOMPARE(svg.attributes().value("width").toString(), "32");
  QCOMPARE(svg.attributes().value("height").toString(), "32");
}

void AboutWindowTest::siteAddressIsAWebAddress() {
  // The default tolerant mode would repair some mistakes, such as a stray space, and let them
  // through; strict mode makes the address invalid instead.
  const QUrl site(QString::fromUtf8(kSiteAddress), QUrl::StrictMode);
  QVERIFY2(site.isValid(), qPrintable(site.errorString()));
  QVERIFY(site.scheme() == "https" || site.scheme() == "http");
  QVERIFY(!site.host().isEmpty());
}

void AboutWindowTest::openAddress_data() {
  QTest::addColumn<QStringList>("addresses");
  const QString site = QString::fromUtf8(kSiteAddress);
  // clang-format off
  QTest::newRow("one click") << QStringList{site};
  // Two requests for the same address must both arrive: dropping the second as a repeat would
  // leave the recorder's list one short.
  QTest::newRow("two clicks") << QStringList{site, site};
  QTest::newRow("plain http, query and fragment")
      << QStringList{"http://example.org/pocket-bike?page=2#top"};
  // clang-format on
}

void AboutWindowTest::openAddress() {
  QFETCH(QStringList, addresses);
  AddressRecorder browser;
  QList<QUrl> expected;
  for (const QString& address : addresses) {
    expected.append(QUrl(address));
    QVERIFY(vorlix::ui::OpenAddress(QUrl(address)));
    // Each request reaches the desktop before OpenAddress returns.
    QCOMPARE(browser.requests, expected);
  }
}

// The tests show widgets and so need the application object this macro creates. The moc file is
// included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
