#include <QtTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>

#include "tests/form1_driver.h"
#include "ui/main_window/main_window.h"
#include "ui/site_address.h"

using vorlix::test::AddressRecorder;
using vorlix::test::ExpectedSeparator;
using vorlix::test::Form1Driver;
using vorlix::test::Localised;

namespace {

// The 63 fields one click of "Calculez" writes.
QStringList ResultFields() {
  QStringList names = {"Text1", "Text3", "Text22", "Text24", "Text4", "Text25"};
  for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 60, 63, 66, 21}) {
    names << QStringLiteral("Text%1").arg(n);
  }
  for (int n : {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 61, 64, 67, 41}) {
    names << QStringLiteral("Text%1").arg(n);
  }
  for (int n : {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 62, 65, 68, 59}) {
    names << QStringLiteral("Text%1").arg(n);
  }
  return names;
}

// What a screen reader finds as the control's description.
QString AccessibleDescription(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The tooltip the pointer resting on the field shows: the event Qt sends the field when the
// pointer has stayed still over it, and what the tooltip then says; nothing when no tooltip is
// shown for it.
QString ShownTip(QLineEdit* field) {
  const QPoint middle = field->rect().center();
  QHelpEvent rest(QEvent::ToolTip, middle, field->mapToGlobal(middle));
  QApplication::sendEvent(field, &rest);
  return rest.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Whether the field, as Qt lays it out, cannot show its text whole: with the cursor at the end,
// Qt scrolls the text back when it does not fit, so the cursor stands nearer to where it stands
// at the start than the text is wide.
bool ScrollsItsText(QLineEdit* field) {
  const auto cursorX = [field](Qt::Key key) {
    QTest::keyClick(field, key);
    field->repaint();  // the scroll is worked out when the field is painted
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  const int atEnd = cursorX(Qt::Key_End);
  const int atStart = cursorX(Qt::Key_Home);
  return atEnd - atStart < qRound(QFontMetricsF(field->font()).horizontalAdvance(field->text()));
}

// Pairs "name=text" of a table row.
QList<std::pair<QString, QString>> Pairs(const QStringList& items) {
  QList<std::pair<QString, QString>> pairs;
  for (const QString& item : items) {
    const auto equals = item.indexOf('=');
    pairs.append({item.left(equals), item.mid(equals + 1)});
  }
  return pairs;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void startUp();
  void lists_data();
  void lists();
  void calculateWithDefaults();
  void calculateCases_data();
  void calculateCases();
  void fasterConfigurationTwo();
  void typedTextIsNotAddedToTheList();
  void typedTextIsNotCompleted();
  void itemPickedFromTheList();
  void listOpensAtTheTypedValue_data();
  void listOpensAtTheTypedValue();
  void cutResultsShowWhole();
  void inputsSayWhatWasRead_data();
  void inputsSayWhatWasRead();
  void wholeTextFollowsTyping_data();
  void wholeTextFollowsTyping();
  void wholeTextFieldsReadAsLineEdits_data();
  void wholeTextFieldsReadAsLineEdits();
  void aboutWindowIsModal();
  void bannerOpensTheSite();
  void bannerWithNoBrowser();
  void quitEndsTheProgram();
  void closingTheWindowEndsTheProgram();
};

void MainWindowTest::initTestCase() {
  // Guards against a run whose locale did not take: both runs would then test one separator.
  QCOMPARE(QLocale::system().decimalPoint(), QString(ExpectedSeparator()));
}

void MainWindowTest::startUp() {
  Form1Driver w;
  QCOMPARE(w.widget().objectName(), "Form1");
  QCOMPARE(w.widget().windowTitle(), "Vorlix  V1.0");
  // Its stored place is kept only where the whole window fits there, buttons included.
  QVERIFY2(vorlix::test::IsOnItsScreen(w.widget()),
           qPrintable(QStringLiteral("%1,%2").arg(w.widget().x()).arg(w.widget().y())));
  for (const QString& name : ResultFields()) {
    QVERIFY2(w.text(name)->text().isEmpty(), qPrintable(name));
  }
  QCOMPARE(w.shown("Text42"), "1000");
  QCOMPARE(w.shown("Text43"), "");
  QCOMPARE(w.shown("Text20"), "19000");
  QCOMPARE(w.shown("Text2"), "-4");
  QCOMPARE(w.shown("Text23"), "-4");
  QCOMPARE(w.find<QSlider>("Slider1")->value(), 0);
  QCOMPARE(w.find<QSlider>("Slider2")->value(), 0);
  QCOMPARE(w.find<QSlider>("Slider1")->maximum(), 20000);
  QCOMPARE(w.find<QSlider>("Slider2")->maximum(), 150);

  // The fields the program writes are locked; the table's fields stay open to typing.
  for (const char* name : {"Text1", "Text3", "Text4", "Text22", "Text24", "Text25", "Text42"}) {
    QVERIFY2(w.text(name)->isReadOnly(), qPrintable(name));
  }
  for (const char* name : {"Text2", "Text23", "Text20", "Text43", "Text5", "Text59", "Text68"}) {
    QVERIFY2(!w.text(name)->isReadOnly(), qPrintable(name));
  }
  for (const char* name : {"Command1", "Command2", "Command3"}) {
    QVERIFY(w.find<QPushButton>(name)->isVisible());
  }
  QCOMPARE(w.find<QPushButton>("Command1")->text(), "Calculez");
  QCOMPARE(w.find<QPushButton>("Command2")->text(), "Quittez");
  QCOMPARE(w.find<QPushButton>("Command3")->text(), "à propos");
}

void MainWindowTest::lists_data() {
  QTest::addColumn<QString>("combo");
  QTest::addColumn<QString>("editText");
  QTest::addColumn<QStringList>("items");
  const QStringList widths = {"90", "95", "100", "110", "115", "120", "125", "130"};
  const QStringList aspects = {"40", "45", "50", "55", "60"};
  const QStringList rims = {"5", "5.5", "6", "6.5", "7", "7.5", "8"};
  const QStringList pinions = {"5", "6", "7", "8", "9", "10"};
  QStringList crowns;
  for (int crown = 58; crown <= 78; ++crown) {
    crowns << QString::number(crown);
  }
  // clang-format off
  QTest::newRow("Combo1") << "Combo1" << "110" << widths;
  QTest::newRow("Combo2") << "Combo2" << "50" << aspects;
  QTest::newRow("Combo3") << "Combo3" << "6.5" << rims;
  QTest::newRow("Combo4") << "Combo4" << "6" << pinions;
  QTest::newRow("Combo5") << "Combo5" << "68" << crowns;
  QTest::newRow("Combo6") << "Combo6" << "110" << widths;
  QTest::newRow("Combo7") << "Combo7" << "50" << aspects;
  QTest::newRow("Combo8") << "Combo8" << "6.5" << rims;
  QTest::newRow("Combo9") << "Combo9" << "6" << pinions;
  QTest::newRow("Combo10") << "Combo10" << "68" << crowns;
  // clang-format on
}

void MainWindowTest::lists() {
  QFETCH(QString, combo);
  QFETCH(QString, editText);
  QFETCH(QStringList, items);
  Form1Driver w;
  QComboBox* box = w.combo(combo);
  QVERIFY(box->isEditable());
  QStringList listed;
  for (int i = 0; i < box->count(); ++i) {
    listed << box->itemText(i);
  }
  QCOMPARE(listed, items);
  // Filling the list selected nothing and left the default text.
  QCOMPARE(box->currentIndex(), -1);
  QCOMPARE(box->currentText(), editText);
}

void MainWindowTest::calculateWithDefaults() {
  Form1Driver w;
  w.click("Command1");
  const QList<std::pair<QString, QString>> expected = Pairs({
      "Text1=0.8642521391154",
      "Text3=0.898822224680016",
      "Text4=11.3333333333333",
      "Text5=4.75847060124714",
      "Text9=23.7923530062357",
      "Text66=85.6524708224486",
      "Text21=90.4109414236957",
      "Text22=0.8642521391154",
      "Text24=0.898822224680016",
      "Text25=11.3333333333333",
      "Text26=4.75847060124714",
      "Text67=85.6524708224486",
      "Text41=90.4109414236957",
  });
  for (const auto& [name, value] : expected) {
    QCOMPARE(w.shown(name), Localised(value));
  }
  const QStringList fields = ResultFields();
  for (const QString& name : fields.mid(fields.size() - 19)) {
    QCOMPARE(w.shown(name), "0");
  }
  // Row 1 and row 2 agree column by column, and no field was left out.
  for (int k = 0; k < 19; ++k) {
    QVERIFY(!w.shown(fields[6 + k]).isEmpty());
    QCOMPARE(w.shown(fields[6 + 19 + k]), w.shown(fields[6 + k]));
  }
}

void MainWindowTest::calculateCases_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QStringList>("expected");       // texts as written in a period locale
  QTest::addColumn<QStringList>("expectedComma");  // where a comma locale reads differently

  // clang-format off
  QTest::newRow("crown 58 on configuration 2")
      << QStringList{"Combo10=58"}
      << QStringList{"Text25=9.66666666666667", "Text26=5.57889656697941",
                     "Text44=0.820425965732267", "Text5=4.75847060124714"}
      << QStringList{};
  QTest::newRow("custom engine speed empty")
      << QStringList{"Text20="} << QStringList{"Text21=0", "Text41=0", "Text59=0"}
      << QStringList{};
  QTest::newRow("custom engine speed 18000")
      << QStringList{"Text20=18000"}
      << QStringList{"Text21=85.6524708224486", "Text41=85.6524708224486", "Text59=0"}
      << QStringList{};
  QTest::newRow("width typed outside the list")
      << QStringList{"Combo1=107"}
      << QStringList{"Text1=0.8548273611534", "Text3=0.889020455599536",
                     "Text22=0.8642521391154"}
      << QStringList{};
  QTest::newRow("rim typed with a comma")
      << QStringList{"Combo3=6,5"}
      << QStringList{"Text1=0.8243539124096", "Text3=0.857328068905984"}
      << QStringList{"Text1=0.8642521391154", "Text3=0.898822224680016"};
  QTest::newRow("rim typed with a period")
      << QStringList{"Combo3=6.5"}
      << QStringList{"Text1=0.8642521391154", "Text3=0.898822224680016"} << QStringList{};
  QTest::newRow("blanks inside a number")
      << QStringList{"Text20=1 9 0 0 0"} << QStringList{"Text21=90.4109414236957"}
      << QStringList{};
  QTest::newRow("pinion 0")
      << QStringList{"Combo4=0"}
      << QStringList{"Text4=#DIV/0!", "Text5=#DIV/0!", "Text66=#DIV/0!", "Text21=#DIV/0!",
                     "Text44=#DIV/0!", "Text59=#DIV/0!", "Text3=0.898822224680016",
                     "Text26=4.75847060124714"}
      << QStringList{};
  QTest::newRow("pinion empty on configuration 2")
      << QStringList{"Combo9="}
      << QStringList{"Text25=#DIV/0!", "Text26=#DIV/0!", "Text41=#DIV/0!", "Text68=#DIV/0!",
                     "Text5=4.75847060124714", "Text4=11.3333333333333"}
      << QStringList{};
  QTest::newRow("pinion in letters")
      << QStringList{"Combo4=six"} << QStringList{"Text4=#DIV/0!", "Text9=#DIV/0!"}
      << QStringList{};
  QTest::newRow("crown 0")
      << QStringList{"Combo5=0"}
      << QStringList{"Text4=0", "Text5=#DIV/0!", "Text21=#DIV/0!", "Text44=#DIV/0!",
                     "Text26=4.75847060124714"}
      << QStringList{};
  QTest::newRow("pinion and crown 0")
      << QStringList{"Combo4=0", "Combo5=0"}
      << QStringList{"Text4=#DIV/0!", "Text5=#DIV/0!", "Text44=#DIV/0!"} << QStringList{};
  QTest::newRow("correction 100")
      << QStringList{"Text2=100"}
      << QStringList{"Text3=0", "Text5=0", "Text21=0", "Text44=4.75847060124714"}
      << QStringList{};
  QTest::newRow("width beyond a double")
      << QStringList{"Combo1=1e999"}
      << QStringList{"Text1=#NOMBRE!", "Text3=#NOMBRE!", "Text4=11.3333333333333",
                     "Text5=#NOMBRE!", "Text44=#NOMBRE!", "Text26=4.75847060124714"}
      << QStringList{};
  // clang-format on
}

void MainWindowTest::calculateCases() {
  QFETCH(QStringList, inputs);
  QFETCH(QStringList, expected);
  QFETCH(QStringList, expectedComma);
  Form1Driver w;
  for (const auto& [name, value] : Pairs(inputs)) {
    w.type(name, value);
    QCOMPARE(w.shown(name), value);
  }
  w.click("Command1");
  const bool comma = ExpectedSeparator() == ',';
  for (const auto& [name, value] :
       Pairs(comma && !expectedComma.isEmpty() ? expectedComma : expected)) {
    QCOMPARE(w.shown(name), Localised(value));
  }
  // Whatever the inputs, every result field holds a number or says why it holds none.
  for (const QString& name : ResultFields()) {
    const QString shown = w.shown(name);
    QVERIFY2(!shown.isEmpty(), qPrintable(name));
    QVERIFY2(
        !shown.contains("inf", Qt::CaseInsensitive) && !shown.contains("nan", Qt::CaseInsensitive),
        qPrintable(name + " shows " + shown));
  }
}

void MainWindowTest::fasterConfigurationTwo() {
  Form1Driver w;
  w.type("Combo10", "58");
  w.click("Command1");
  const QStringList fields = ResultFields();
  for (const QString& name : fields.mid(fields.size() - 19)) {
    const QString difference = w.shown(name).replace(',', '.');
    QVERIFY2(difference.toDouble() > 0, qPrintable(name + " = " + difference));
  }
}

void MainWindowTest::typedTextIsNotAddedToTheList() {
  Form1Driver w;
  w.type("Combo1", "107");
  QTest::keyClick(w.combo("Combo1")->lineEdit(), Qt::Key_Return);
  QCOMPARE(w.combo("Combo1")->count(), 8);
  QCOMPARE(w.shown("Combo1"), "107");
}

void MainWindowTest::typedTextIsNotCompleted() {
  Form1Driver w;
  for (int n = 1; n <= 10; ++n) {
    const QString name = QStringLiteral("Combo%1").arg(n);
    QComboBox* combo = w.combo(name);
    // The first digit of an item in the list is all that is read, not the item.
    const QString prefix = combo->itemText(combo->count() - 1).left(1);
    w.type(name, prefix);
    QCOMPARE(combo->lineEdit()->text(), prefix);
    QCOMPARE(combo->lineEdit()->completer(), nullptr);
  }
}

void MainWindowTest::itemPickedFromTheList() {
  Form1Driver w;
  QComboBox* rims = w.combo("Combo8");
  rims->showPopup();
  QAbstractItemView* list = rims->view();
  QTRY_VERIFY(list->isVisible());
  const QRect item = list->visualRect(list->model()->index(5, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(w.shown("Combo8"), "7.5");
  w.click("Command1");
  QCOMPARE(w.shown("Text22"), Localised("0.944048592527"));
  QCOMPARE(w.shown("Text1"), Localised("0.8642521391154"));
}

void MainWindowTest::listOpensAtTheTypedValue_data() {
  QTest::addColumn<QString>("combo");
  QTest::addColumn<QString>("picked");  // an item picked from the list first, if any
  QTest::addColumn<QString>("typed");   // the edit text then typed, if any
  QTest::addColumn<int>("key");         // that opens the list
  QTest::addColumn<int>("highlighted");
  // clang-format off
  QTest::newRow("crown as written") << "Combo5" << "" << "" << int(Qt::Key_F4) << 10;
  QTest::newRow("crown typed") << "Combo10" << "" << "72" << int(Qt::Key_Down) << 14;
  QTest::newRow("first item") << "Combo10" << "" << "58" << int(Qt::Key_F4) << 0;
  QTest::newRow("last item") << "Combo5" << "" << "78" << int(Qt::Key_Down) << 20;
  QTest::newRow("rim as written") << "Combo3" << "" << "" << int(Qt::Key_F4) << 3;
  QTest::newRow("not in the list") << "Combo1" << "" << "107" << int(Qt::Key_Down) << -1;
  QTest::newRow("read alike, written otherwise") << "Combo8" << "" << "6,5" << int(Qt::Key_F4)
                                                 << -1;
  QTest::newRow("typed after a pick") << "Combo5" << "75" << "60" << int(Qt::Key_F4) << 2;
  QTest::newRow("not in the list after a pick") << "Combo5" << "75" << "80" << int(Qt::Key_F4)
                                                << -1;
  // clang-format on
}

void MainWindowTest::listOpensAtTheTypedValue() {
  QFETCH(QString, combo);
  QFETCH(QString, picked);
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(int, highlighted);
  Form1Driver w;
  QComboBox* box = w.combo(combo);
  QAbstractItemView* list = box->view();
  int expectedIndex = -1;
  if (!picked.isEmpty()) {
    expectedIndex = box->findText(picked);
    box->showPopup();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex item = list->model()->index(expectedIndex, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), expectedIndex);
  }
  if (!typed.isEmpty()) {
    w.type(combo, typed);
  }
  const QString editText = box->currentText();

  // F4, or Alt+Down, in the edit field, as a rider opens the list.
  const Qt::KeyboardModifiers modifiers = key == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier;
  QTest::keyClick(box->lineEdit(), Qt::Key(key), modifiers);
  QTRY_VERIFY(list->isVisible());
  QCOMPARE(list->currentIndex().row(), highlighted);
  if (highlighted >= 0) {
    const QModelIndex item = list->model()->index(highlighted, 0);
    QCOMPARE(item.data().toString(), editText);
    QVERIFY(list->selectionModel()->isSelected(item));
    QVERIFY(list->viewport()->rect().contains(list->visualRect(item)));
  } else {
    QVERIFY(!list->selectionModel()->hasSelection());
  }
  QCOMPARE(box->currentText(), editText);
  QCOMPARE(box->lineEdit()->selectedText(), QString());
  QCOMPARE(box->currentIndex(), expectedIndex);

  // Closed without a pick, the combo box is as it was.
  QTest::keyClick(list, Qt::Key_Escape);
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(box->currentText(), editText);
  QCOMPARE(box->currentIndex(), expectedIndex);
}

void MainWindowTest::cutResultsShowWhole() {
  Form1Driver w;
  w.click("Command1");
  // "4.75847060124714" in a field about six characters wide; "0" fits in the same width.
  for (const char* name : {"Text5", "Text3", "Text25", "Text67"}) {
    QLineEdit* field = w.text(name);
    QVERIFY2(ScrollsItsText(field), name);
    QCOMPARE(ShownTip(field), field->text());
    QCOMPARE(AccessibleDescription(field), field->text());
  }
  QCOMPARE(ShownTip(w.text("Text5")), Localised("4.75847060124714"));
  for (const char* name : {"Text44", "Text59", "Text42"}) {
    QLineEdit* field = w.text(name);
    QVERIFY2(!ScrollsItsText(field), name);
    QCOMPARE(ShownTip(field), QString());
    QCOMPARE(AccessibleDescription(field), QString());
  }
  // The text shown is unchanged, from its first character.
  QCOMPARE(w.text("Text5")->cursorPosition(), 0);
  QVERIFY(w.text("Text5")->hasFrame());
}

void MainWindowTest::inputsSayWhatWasRead_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("notePeriod");  // in a period locale
  QTest::addColumn<QString>("noteComma");   // in a comma locale

  const QString none;
  const QString noNumber = QStringLiteral("Aucun nombre lu : compté comme 0");
  // clang-format off
  QTest::newRow("whole") << "Combo5" << "68" << none << none;
  QTest::newRow("letter O for a zero") << "Combo4" << "9O"
      << "Lu comme 9 ; « O » est ignoré" << "Lu comme 9 ; « O » est ignoré";
  QTest::newRow("words first") << "Combo1" << "env. 4" << noNumber << noNumber;
  QTest::newRow("letters") << "Combo10" << "abc" << noNumber << noNumber;
  QTest::newRow("comma") << "Combo3" << "6,5" << "Lu comme 6 ; « ,5 » est ignoré" << none;
  QTest::newRow("decimal and a unit") << "Text20" << "12.5 tr/min"
      << "Lu comme 12.5 ; « tr/min » est ignoré" << "Lu comme 12,5 ; « tr/min » est ignoré";
  QTest::newRow("percent sign") << "Text2" << "-4 %"
      << "Lu comme -4 ; « % » est ignoré" << "Lu comme -4 ; « % » est ignoré";
  QTest::newRow("hexadecimal") << "Combo9" << "&H1G"
      << "Lu comme 1 ; « G » est ignoré" << "Lu comme 1 ; « G » est ignoré";
  QTest::newRow("blanks inside and after") << "Text23" << "- 4 " << none << none;
  QTest::newRow("blanks only") << "Combo7" << "  " << none << none;
  // clang-format on
}

void MainWindowTest::inputsSayWhatWasRead() {
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(QString, notePeriod);
  QFETCH(QString, noteComma);
  const QString note = ExpectedSeparator() == ',' ? noteComma : notePeriod;
  Form1Driver w;
  w.type(input, typed);
  QComboBox* combo = w.widget().findChild<QComboBox*>(input);
  // Where the rider points and what takes the focus.
  const QList<QWidget*> carriers =
      combo != nullptr ? QList<QWidget*>{combo, combo->lineEdit()} : QList<QWidget*>{w.text(input)};
  QCOMPARE(carriers.first()->toolTip(), QString());  // said after "Calculez", not before
  w.click("Command1");
  QCOMPARE(w.shown(input), typed);
  for (QWidget* carrier : carriers) {
    QCOMPARE(carrier->toolTip(), note);
    QCOMPARE(AccessibleDescription(carrier), note);
  }
  // Once the text reads whole, the note goes.
  w.type(input, QStringLiteral("7"));
  w.click("Command1");
  for (QWidget* carrier : carriers) {
    QCOMPARE(carrier->toolTip(), QString());
    QCOMPARE(AccessibleDescription(carrier), QString());
  }
}

void MainWindowTest::wholeTextFollowsTyping_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("speed table") << "Text5";
  QTest::newRow("difference") << "Text62";
  QTest::newRow("converter speed") << "Text43";
}

void MainWindowTest::wholeTextFollowsTyping() {
  QFETCH(QString, field);
  Form1Driver w;
  QLineEdit* box = w.text(field);
  // One character at a time, past the width of the field and back: the tooltip appears exactly
  // when Qt can no longer show the whole text, and goes when it can again.
  const QString digits = QStringLiteral("12345678901234567890");
  bool sawCut = false;
  for (const QString& typed : {digits, QStringLiteral("1")}) {
    w.type(field, QString());
    for (const QChar c : typed) {
      QTest::keyClicks(box, QString(c));
      const bool cut = ScrollsItsText(box);
      sawCut = sawCut || cut;
      QCOMPARE(ShownTip(box), cut ? box->text() : QString());
      QCOMPARE(AccessibleDescription(box), ShownTip(box));
    }
  }
  QVERIFY(sawCut);
  QCOMPARE(ShownTip(box), QString());
}

void MainWindowTest::wholeTextFieldsReadAsLineEdits_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");  // into the field; none for a result
  QTest::newRow("result") << "Text5" << QString();
  QTest::newRow("converter speed") << "Text43"
                                   << "123456789 0123,45 km";
}

// A field that shows its whole text when cut answers a screen reader as Qt's own description of
// a line edit does, but for its description: a plain line edit in its place, with the same font,
// text, name, caret and selection, says the same, and the same edits through the accessible
// interfaces leave both alike.
void MainWindowTest::wholeTextFieldsReadAsLineEdits() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  Form1Driver w;
  w.click("Command1");
  if (!typed.isEmpty()) {
    w.type(field, typed);
  }
  QLineEdit* box = w.text(field);
  QVERIFY(ScrollsItsText(box));
  auto* plain = new QLineEdit(box->parentWidget());
  plain->setGeometry(box->geometry());
  plain->setFont(box->font());
  plain->setReadOnly(box->isReadOnly());
  plain->setAccessibleName(box->accessibleName());
  plain->setText(box->text());
  plain->setCursorPosition(box->cursorPosition());
  plain->show();
  QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
  QAccessibleInterface* plainInterface = QAccessible::queryAccessibleInterface(plain);
  QCOMPARE(AccessibleDescription(box), box->text());
  QCOMPARE(AccessibleDescription(plain), QString());

  const auto compare = [&] {
    QCOMPARE(boxInterface->role(), plainInterface->role());
    QVERIFY(boxInterface->state() == plainInterface->state());
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Help}) {
      QCOMPARE(boxInterface->text(t), plainInterface->text(t));
    }
    QCOMPARE(boxInterface->actionInterface()->actionNames(),
             plainInterface->actionInterface()->actionNames());
    QAccessibleTextInterface* ours = boxInterface->textInterface();
    QAccessibleTextInterface* theirs = plainInterface->textInterface();
    QVERIFY(ours != nullptr && boxInterface->editableTextInterface() != nullptr);
    const int count = theirs->characterCount();
    QCOMPARE(ours->characterCount(), count);
    QCOMPARE(ours->cursorPosition(), theirs->cursorPosition());
    QCOMPARE(ours->selectionCount(), theirs->selectionCount());
    int ourStart = 0, ourEnd = 0, start = 0, end = 0;
    ours->selection(0, &ourStart, &ourEnd);
    theirs->selection(0, &start, &end);
    QCOMPARE(std::pair(ourStart, ourEnd), std::pair(start, end));
    QCOMPARE(ours->text(0, count), theirs->text(0, count));
    // Not at the end: there, Qt 6.4's own search for a word or a sentence never returns.
    for (int offset : {-2, 0, 3, count - 1}) {
      for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                            QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        QCOMPARE(ours->textAtOffset(offset, boundary, &ourStart, &ourEnd),
                 theirs->textAtOffset(offset, boundary, &start, &end));
        QCOMPARE(std::pair(ourStart, ourEnd), std::pair(start, end));
        QCOMPARE(ours->textBeforeOffset(offset, boundary, &ourStart, &ourEnd),
                 theirs->textBeforeOffset(offset, boundary, &start, &end));
        QCOMPARE(std::pair(ourStart, ourEnd), std::pair(start, end));
        QCOMPARE(ours->textAfterOffset(offset, boundary, &ourStart, &ourEnd),
                 theirs->textAfterOffset(offset, boundary, &start, &end));
        QCOMPARE(std::pair(ourStart, ourEnd), std::pair(start, end));
      }
    }
    for (int offset = 0; offset <= count; ++offset) {
      const QRect place = theirs->characterRect(offset);
      QCOMPARE(ours->characterRect(offset), place);
      if (!place.isEmpty()) {
        QCOMPARE(ours->offsetAtPoint(place.center()), theirs->offsetAtPoint(place.center()));
      }
    }
  };
  compare();
  // The caret and a selection, set through the interfaces.
  for (QAccessibleInterface* each : {boxInterface, plainInterface}) {
    each->textInterface()->setCursorPosition(4);
  }
  compare();
  for (QAccessibleInterface* each : {boxInterface, plainInterface}) {
    each->textInterface()->setSelection(0, 2, 6);
  }
  compare();
  for (QAccessibleInterface* each : {boxInterface, plainInterface}) {
    each->textInterface()->removeSelection(0);
    each->editableTextInterface()->insertText(1, QStringLiteral("7 "));
    each->editableTextInterface()->deleteText(0, 1);
    each->editableTextInterface()->replaceText(2, 4, QStringLiteral("xy"));
    each->textInterface()->setCursorPosition(1);
  }
  QCOMPARE(box->text(), plain->text());
  compare();
  for (QAccessibleInterface* each : {boxInterface, plainInterface}) {
    each->setText(QAccessible::Value, QStringLiteral("42"));
    each->textInterface()->setCursorPosition(1);
  }
  QCOMPARE(box->text(), QStringLiteral("42"));
  QCOMPARE(plain->text(), QStringLiteral("42"));
  compare();
}

void MainWindowTest::aboutWindowIsModal() {
  Form1Driver w;
  w.click("Command1");
  w.type("Combo1", "120");
  const QString before = w.shown("Text1");
  bool checked = false;
  QTimer::singleShot(0, &w.widget(), [&] {
    QWidget* about = QApplication::activeModalWidget();
    QVERIFY(about != nullptr);
    QCOMPARE(about->objectName(), "Form2");
    QCOMPARE(about->windowTitle(), "à propos de Vorlix   V1.0");
    // The main window takes no click while the about window is open. The click goes through
    // the window system, as a user's does, so that modality applies.
    auto* calculate = w.find<QPushButton>("Command1");
    QTest::mouseClick(w.widget().windowHandle(), Qt::LeftButton, {},
                      calculate->mapTo(&w.widget(), calculate->rect().center()));
    QCOMPARE(w.shown("Text1"), before);
    QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    checked = true;
  });
  // Should the about window not close, the test must not hang.
  QTimer::singleShot(5000, &w.widget(), [] {
    if (QWidget* about = QApplication::activeModalWidget()) {
      about->close();
    }
  });
  w.click("Command3");  // returns once "Retour" has closed the about window
  QVERIFY(checked);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY(w.widget().findChild<QDialog*>("Form2") == nullptr);
  QCOMPARE(w.shown("Text1"), before);
  QCOMPARE(w.shown("Combo1"), "120");
  // The same click through the window system reaches the main window again.
  auto* calculate = w.find<QPushButton>("Command1");
  QTest::mouseClick(w.widget().windowHandle(), Qt::LeftButton, {},
                    calculate->mapTo(&w.widget(), calculate->rect().center()));
  QCOMPARE(w.shown("Text1"), Localised("0.8956680656554"));
}

void MainWindowTest::bannerOpensTheSite() {
  AddressRecorder browser;
  Form1Driver w;
  auto* banner = w.find<QLabel>("Image1");
  QCOMPARE(banner->pixmap().size(), QSize(280, 156));
  QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(140, 78));
  QCOMPARE(browser.requests, QList<QUrl>{QUrl(QString::fromUtf8(kSiteAddress))});
  QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(270, 150));
  QCOMPARE(browser.requests.size(), 3);
  // A right click is no click on the banner.
  QTest::mouseClick(banner, Qt::RightButton, {}, QPoint(140, 78));
  QCOMPARE(browser.requests.size(), 3);
  // The main window stays usable.
  w.click("Command1");
  QCOMPARE(w.shown("Text4"), Localised("11.3333333333333"));
}

// Where the desktop has no browser, the banner says so in a message whose address can be selected
// and copied; the window stays as it was.
void MainWindowTest::bannerWithNoBrowser() {
  AddressRecorder browser(AddressRecorder::Browser::Missing);
  Form1Driver w;
  const QString site = QString::fromUtf8(kSiteAddress);
  QString title;
  QString text;
  Qt::TextInteractionFlags selectable;
  QWidget* over = nullptr;
  QTimer::singleShot(0, &w.widget(), [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    title = box->windowTitle();
    text = box->text();
    selectable = box->textInteractionFlags();
    over = box->parentWidget();
    box->accept();
  });
  // The stand-in's missing handler is what Qt warns of on the way.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method"));
  auto* banner = w.find<QLabel>("Image1");
  QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(140, 78));
  QCOMPARE(browser.requests, QList<QUrl>{});
  QCOMPARE(title, "Site de pocket-bike");
  QCOMPARE(text,
           "Le site n'a pas pu être ouvert : le bureau n'a pas de navigateur pour l'afficher. "
           "Copiez son adresse dans un navigateur :\n\n" +
               site);
  QVERIFY(selectable.testFlag(Qt::TextSelectableByMouse));
  QVERIFY(selectable.testFlag(Qt::TextSelectableByKeyboard));
  QCOMPARE(over, &w.widget());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void MainWindowTest::quitEndsTheProgram() {
  Form1Driver w;
  QTimer::singleShot(0, &w.widget(), [&w] { w.click("Command2"); });
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
  QCOMPARE(QCoreApplication::exec(), 0);
}

void MainWindowTest::closingTheWindowEndsTheProgram() {
  Form1Driver w;
  QTimer::singleShot(0, &w.widget(), [&w] { w.widget().close(); });
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
  QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
