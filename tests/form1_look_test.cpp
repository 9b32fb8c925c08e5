/*
 * Checks how the main form looks and takes the keyboard: its size, colours, fonts, cursors, tab
 * order and the fit of its labels. Once the application's look is set up, each check builds its
 * own window, so none depends on focus or text left by another. Colours are read from a picture of
 * the whole window, while fonts, cursors and geometry are asked of the widgets.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "tests/form1_driver.h"
#include "ui/main_window/application.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/frame.h"

using vorlix::test::Form1Driver;

namespace {

const QColor kDarkGrey(64, 64, 64);
const QColor kLightYellow(255, 255, 128);
const QColor kLightOrange(255, 192, 128);
const QColor kSalmon(255, 128, 128);

// A function rather than a constant like those above: the palette has to be read once the
// application is set up, and namespace-scope constants are initialised before main.
QColor ButtonFace() {
  return QApplication::palette().color(QPalette::Button);
}

// The control that owns a focus widget: a combo box for its line edit.
QString ControlName(QWidget* widget) {
  if (widget == nullptr) {
    return QStringLiteral("(none)");
  }
  // An editable combo box leaves the focus to its inner line edit, whose parent is the combo box,
  // so tabOrder() can list "Combo1" rather than an inner widget's name.
  if (auto* combo = qobject_cast<QComboBox*>(widget->parentWidget())) {
    return combo->objectName();
  }
  return widget->objectName();
}

// The controls of the window, without the inner parts of a combo box or a slider.
QList<QWidget*> Controls(QWidget* window) {
  // The anchors demand a listed prefix followed by digits alone. The search covers every level of
  // the window, so controls inside frames are found too.
  static const QRegularExpression name(
      QStringLiteral("^(Text|Combo|Label|Line|Frame|Command|Slider|Image)[0-9]+$"));
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>(name)) {
    controls << widget;
  }
  return controls;
}

QStringList Range(const QString& prefix, int first, int last) {
  QStringList names;
  for (int n = first; n <= last; ++n) {
    names << prefix + QString::number(n);
  }
  return names;
}

}  // namespace

class Form1LookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void fixedSize();
  void colours_data();
  void colours();
  void gridLines();
  void boldOnlyOnCaptions();
  void handCursor();
  void tabOrder();
  void analyseButtonInTheBottomRow();
  void labelsAreNotCut();
};

void Form1LookTest::initTestCase() {
  // The look is checked as the program starts, with its default font.
  vorlix::ui::SetUpApplication();
  QCOMPARE(QApplication::font(), vorlix::ui::ControlFont(false));
}

void Form1LookTest::fixedSize() {
  Form1Driver w;
  QCOMPARE(w.widget().size(), QSize(1011, 655));
  QCOMPARE(w.widget().minimumSize(), w.widget().maximumSize());
}

void Form1LookTest::colours_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("at");  // in the control's own coordinates; negative from the far edge
  QTest::addColumn<QColor>("colour");
  // clang-format off
  QTest::newRow("window") << "Form1" << QPoint(356, 100) << kDarkGrey;
  QTest::newRow("window below the table") << "Form1" << QPoint(500, 612) << kDarkGrey;
  QTest::newRow("Frame1") << "Frame1" << QPoint(20, -8) << kLightYellow;
  QTest::newRow("Frame2") << "Frame2" << QPoint(-20, -8) << kLightYellow;
  QTest::newRow("Frame4") << "Frame4" << QPoint(20, -8) << kLightOrange;
  QTest::newRow("Frame5") << "Frame5" << QPoint(-20, -8) << kLightOrange;
  QTest::newRow("Frame3") << "Frame3" << QPoint(-4, -4) << ButtonFace();
  QTest::newRow("Frame6") << "Frame6" << QPoint(-10, -10) << ButtonFace();
  QTest::newRow("Frame1 next to its caption") << "Frame1" << QPoint(160, 2) << kLightYellow;
  QTest::newRow("Label1 blends into Frame1") << "Label1" << QPoint(-1, -1) << kLightYellow;
  QTest::newRow("Label11 blends into Frame2") << "Label11" << QPoint(-1, -1) << kLightYellow;
  QTest::newRow("Label33 blends into Frame4") << "Label33" << QPoint(-1, -1) << kLightOrange;
  QTest::newRow("Label37 blends into Frame5") << "Label37" << QPoint(-1, -1) << kLightOrange;
  QTest::newRow("Label13 row 1") << "Label13" << QPoint(-1, -1) << kLightYellow;
  QTest::newRow("Label51 row 2") << "Label51" << QPoint(-1, -1) << kLightOrange;
  QTest::newRow("Label43 salmon") << "Label43" << QPoint(-2, -2) << kSalmon;
  QTest::newRow("Text42 on button face") << "Text42" << QPoint(-5, 10) << ButtonFace();
  QTest::newRow("Text43 on window colour")
      << "Text43" << QPoint(-5, 10) << QApplication::palette().color(QPalette::Base);
  // clang-format on
}

void Form1LookTest::colours() {
  QFETCH(QString, control);
  QFETCH(QPoint, at);
  QFETCH(QColor, colour);
  Form1Driver w;
  QWidget* widget = control == "Form1" ? &w.widget() : w.widget().findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  // Each axis is resolved alone: (20, -8) in a frame 200 high is the point (20, 192), and -1 is
  // the last row or column.
  const QPoint local(at.x() < 0 ? widget->width() + at.x() : at.x(),
                     at.y() < 0 ? widget->height() + at.y() : at.y());
  // The whole window is grabbed, not the control alone, so a label without a background of its own
  // shows the frame behind it. The picture is in device pixels, hence the scaling below.
  const QImage image = w.widget().grab().toImage();
  const QPoint point = widget == &w.widget() ? local : widget->mapTo(&w.widget(), local);
  QCOMPARE(image.pixelColor(point * image.devicePixelRatio()).rgb(), colour.rgb());
}

void Form1LookTest::gridLines() {
  Form1Driver w;
  const QImage image = w.widget().grab().toImage();
  auto* table = w.widget().findChild<QWidget*>("Frame3");
  const QColor ink = QApplication::palette().color(QPalette::WindowText);
  const auto pixel = [&](int x, int y) {
    return image.pixelColor(table->mapTo(&w.widget(), QPoint(x, y)) * image.devicePixelRatio());
  };
  // Horizontal lines at y 720, 1440 and 2160 twips, vertical ones left of each column.
  for (int y : {48, 96, 144}) {
    // At 15 twips to the pixel the lines fall on y 48, 96 and 144. The row below must not be ink,
    // so a line that spreads downwards fails. x 500 lies between the verticals at 456 and 504.
    QCOMPARE(pixel(500, y).rgb(), ink.rgb());
    QVERIFY(pixel(500, y + 1).rgb() != ink.rgb());
  }
  for (int k = 0; k < 19; ++k) {
    // k = 0 gives x 72, and each step adds 48, up to 936 for k = 18; the check after the loop
    // looks at 984. y 100 lies between the lines at 96 and 144, clear of both.
    const int x = (1080 + 720 * k) / 15;
    QCOMPARE(pixel(x, 100).rgb(), ink.rgb());
    QVERIFY(pixel(x + 1, 100).rgb() != ink.rgb());
  }
  // No line on the right of the last column.
  QVERIFY(pixel((1080 + 720 * 19) / 15, 100).rgb() != ink.rgb());
}

void Form1LookTest::boldOnlyOnCaptions() {
  Form1Driver w;
  const QStringList bold = {"Frame1", "Frame2",   "Frame3",   "Frame4",   "Frame5",
                            "Frame6", "Command1", "Command2", "Command3", "Command4"};
  const QList<QWidget*> controls = Controls(&w.widget());
  // Fixes the count so that the loop cannot pass by finding too few controls; adding or removing a
  // control that Controls() matches changes this number.
  QCOMPARE(controls.size(), 169);
  for (QWidget* widget : controls) {
    // A frame's caption is bold, not the frame's own font, which the controls on it inherit.
    auto* frame = qobject_cast<vorlix::ui::Frame*>(widget);
    const bool boldText = frame != nullptr ? frame->captionFont().bold() : widget->font().bold();
    QVERIFY2(boldText == bold.contains(widget->objectName()), qPrintable(widget->objectName()));
    QVERIFY2(frame == nullptr || !frame->font().bold(), qPrintable(widget->objectName()));
  }
}

void Form1LookTest::handCursor() {
  Form1Driver w;
  const QStringList hand = {"Command1", "Command2", "Command3", "Command4", "Image1"};
  for (QWidget* widget : Controls(&w.widget())) {
    const QString name = widget->objectName();
    // Every other control keeps its kind's own cursor: the I-beam where text can be typed,
    // the arrow elsewhere.
    auto* box = qobject_cast<QLineEdit*>(widget);
    // The list is consulted first; then only a line edit open to typing expects the I-beam. A
    // combo box is no QLineEdit, so it expects the arrow.
    const Qt::CursorShape expected = hand.contains(name)         ? Qt::PointingHandCursor
                                     : box && !box->isReadOnly() ? Qt::IBeamCursor
                                                                 : Qt::ArrowCursor;
    QVERIFY2(widget->cursor().shape() == expected, qPrintable(name));
  }
}

void Form1LookTest::tabOrder() {
  Form1Driver w;
  // Without an active window QApplication::focusWidget() is null, and the key presses below would
  // have no target.
  w.widget().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w.widget()));
  const QStringList expected =
      QStringList{"Combo1", "Combo2", "Combo3", "Text1", "Text2",
                  "Text3",  "Combo4", "Combo5", "Text4", "Text5"} +
      Range("Text", 7, 21) + QStringList{"Combo6", "Combo7", "Combo8", "Text22", "Text23",
                                         "Text24", "Text25", "Combo9", "Combo10"} +
      Range("Text", 26, 41) +
      QStringList{"Slider2", "Slider1", "Text42", "Text43", "Command1", "Command2", "Command3"} +
      Range("Text", 44, 59) + QStringList{"Text6"} + Range("Text", 60, 68) +
      QStringList{"Command4"};
  // Every control that Tab can reach is in the walk, and no other.
  QStringList focusable;
  for (QWidget* control : Controls(&w.widget())) {
    const QWidget* takesFocus =
        qobject_cast<QComboBox*>(control) ? static_cast<QComboBox*>(control)->lineEdit() : control;
    // TabFocus is one bit of the policy, so StrongFocus counts too. isVisibleTo() leaves out
    // controls hidden within the window.
    if ((takesFocus->focusPolicy() & Qt::TabFocus) != 0 && takesFocus->isVisibleTo(&w.widget())) {
      focusable << control->objectName();
    }
  }
  // Controls() does not promise tab order, so both lists are sorted and only their contents
  // compared; the walk below checks the order.
  focusable.sort();
  QStringList sortedExpected = expected;
  sortedExpected.sort();
  QCOMPARE(focusable, sortedExpected);
  QStringList visited = {ControlName(QApplication::focusWidget())};
  // The focus the window starts with is the first entry, so the 84 names take 83 presses, and one
  // more closes the circle.
  for (qsizetype i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << ControlName(QApplication::focusWidget());
  }
  QCOMPARE(visited, expected);
  // Round the window and back to the start.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(ControlName(QApplication::focusWidget()), "Combo1");
}

void Form1LookTest::analyseButtonInTheBottomRow() {
  Form1Driver w;
  auto* analyse = w.find<QPushButton>("Command4");
  QCOMPARE(analyse->text(), "Analyse");
  const QRect about = w.find<QPushButton>("Command3")->geometry();
  const QRect calculate = w.find<QPushButton>("Command1")->geometry();
  const QRect box = analyse->geometry();
  // On the line of the other buttons, in the free space between "à propos" and "Calculez", with
  // the window's grey on both sides.
  QCOMPARE(box.top(), about.top());
  QCOMPARE(box.height(), about.height());
  QCOMPARE(box.top(), calculate.top());
  QCOMPARE(box.height(), calculate.height());
  // QRect::right() is the last column inside the rectangle, so right() + 1 is the first one past
  // it. If right() is 109, box.left() has to be 111 or more, which leaves column 110 free.
  QVERIFY(box.left() > about.right() + 1);
  QVERIFY(box.right() + 1 < calculate.left());
  const QImage image = w.widget().grab().toImage();
  // The middle of each gap. geometry() is relative to the parent, so using it on the window's
  // picture relies on the buttons' parent sharing the window's origin.
  for (int x : {(about.right() + box.left()) / 2, (box.right() + calculate.left()) / 2}) {
    QCOMPARE(image.pixelColor(QPoint(x, box.center().y()) * image.devicePixelRatio()).rgb(),
             kDarkGrey.rgb());
  }
}

void Form1LookTest::labelsAreNotCut() {
  Form1Driver w;
  const QList<QLabel*> labels = w.widget().findChildren<QLabel*>();
  for (QLabel* label : labels) {
    // The banner is a QLabel that holds a picture, so it has no text to measure.
    if (label->objectName() == "Image1") {
      continue;
    }
    const QString name = label->objectName();
    const QRect inParent = label->geometry();
    // The text fits the label: on one line when it sizes itself, within its box when it wraps.
    if (label->wordWrap()) {
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
    } else {
      QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
    }
    QVERIFY2(label->parentWidget()->rect().contains(inParent), qPrintable(name));
    // No label runs into a neighbouring control.
    for (QWidget* sibling :
         label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (sibling == label || sibling->objectName().startsWith("Line")) {
        continue;
      }
      // Both rectangles are in the parent's coordinates, which is why only direct children are
      // compared. Edges that merely touch do not intersect.
      QVERIFY2(!inParent.intersects(sibling->geometry()),
               qPrintable(name + " overlaps " + sibling->objectName()));
    }
  }
}

// Creates the QApplication before any slot runs, which the palette, font and widget calls above
// depend on.
QTEST_MAIN(Form1LookTest)
#include "form1_look_test.moc"
