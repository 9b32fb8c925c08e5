/*
 * Checks the setup code of core/setup.h through Qt Test tables: the one-line summary of a setup,
 * the limits on names, and how a SetupList carries out changes made against a possibly outdated
 * view. List tests write setups as compact strings, which Parse turns into Setup values; a
 * SetupList is built from them with a key function that folds case, apply() or find() is called,
 * and Describe turns the result back into strings for comparison. Because those strings keep the
 * order of the list, a wrong sort fails a test just as a wrong content does. The key function is
 * passed in, which lets one test count its calls and so measure the work done without a clock.
 */
#include <QtTest>

#include <string>
#include <vector>

#include "core/setup.h"

using namespace vorlix::core;

namespace {

// The windows fold case with Qt's Unicode tables; ASCII is enough for these names.
std::string AsciiKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    // Only the bytes A to Z change, so the bytes of an accented letter in UTF-8 pass through
    // intact: "Pneu" and "pneu" share the key "pneu", but "É" and "é" would have different keys.
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return key;
}

// "name@savedAt:pinion#separator", the pinion telling apart two setups of one name; without
// "#separator", a setup that does not say how its texts were typed.
Setup Parse(const QString& text) {
  // The name and the time are required, since parts[0] and parts[1] are read unchecked. The name
  // itself must not contain @, : or #, which would shift every later part. A comma or a period is
  // no separator here, so "R@10:6,5#," gives the pinion "6,5" and the decimal separator ','.
  const QStringList parts = text.split(QRegularExpression(QStringLiteral("[@:#]")));
  Setup setup{.name = parts[0].toStdString(),
              .texts = {},
              .savedAt = parts[1].toLongLong(),
              .decimalSeparator = std::nullopt};
  // Without a pinion the setup gets "6", so "A@10" and "A@10:6" are the same setup. Rows use the
  // short form in their input, but the expected side has to spell out ":6" because Describe always
  // prints the pinion.
  setup.texts.pinion = parts.value(2, QStringLiteral("6")).toStdString();
  if (parts.size() > 3) {
    setup.decimalSeparator = parts[3].front().toLatin1();
  }
  return setup;
}

// Keeps the order and the duplicates of the input; sorting and merging are left to the SetupList,
// which is what the tests look at.
std::vector<Setup> ParseAll(const QStringList& texts) {
  std::vector<Setup> setups;
  for (const QString& text : texts) {
    setups.push_back(Parse(text));
  }
  return setups;
}

// The reverse of Parse for name, time and pinion. The decimal separator is not printed, so a
// difference there would go unnoticed by a comparison made through this text.
QStringList Describe(const std::vector<Setup>& setups) {
  QStringList texts;
  for (const Setup& setup : setups) {
    texts << QStringLiteral("%1@%2:%3")
                 .arg(QString::fromStdString(setup.name))
                 .arg(setup.savedAt)
                 .arg(QString::fromStdString(setup.texts.pinion));
  }
  return texts;
}

// AsciiKey, counting its calls: the windows' key folds case through Qt, the cost of a lookup.
std::size_t g_keys = 0;
std::string CountedKey(std::string_view name) {
  // The counter is shared by the whole program, so a test has to reset it before the calls it
  // wants to measure.
  ++g_keys;
  return AsciiKey(name);
}

// Counts in the units of a QString; "é" is one unit, so repeating it 60 times gives 60 characters
// but 120 bytes of UTF-8.
QString Repeat(const QString& text, int times) {
  return text.repeated(times);
}

}  // namespace

// Lets the enums travel through QVariant, which is how addColumn, newRow and QFETCH pass the
// values of a test table.
Q_DECLARE_METATYPE(SetupChange::Kind)
Q_DECLARE_METATYPE(AppliedChange::Outcome)

class SetupTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds the private slots by name: it runs a test once for each row of the slot with the
  // same name plus "_data", and once in all if there is no such slot. Renaming one of a pair means
  // renaming the other.
  void shortForm_data();
  void shortForm();
  void names_data();
  void names();
  void changes_data();
  void changes();
  void addingTheSameSetup_data();
  void addingTheSameSetup();
  void sameNamesMergeNewestFirst();
  void manySetupsOfOneNameCostEachTheSame();
};

void SetupTest::shortForm_data() {
  QTest::addColumn<QStringList>("texts");  // width to crown, correction fourth
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("expected");
  const QStringList defaults = {"110", "50", "6.5", "-4", "6", "68"};
  // clang-format off
  QTest::newRow("the written defaults")   << defaults << QChar('.') << QString("110/50-6.5, -4 %, 6×68");
  // The rim is typed with a period but expected with a comma: a period is read in either locale,
  // and the number is then written with the separator asked for.
  QTest::newRow("the defaults in French") << defaults << QChar(',') << QString("110/50-6,5, -4 %, 6×68");
  QTest::newRow("French calibration")     << QStringList{"110", "50", "6.5", "-9,27880900718681", "7", "63"}
                                          << QChar(',') << QString("110/50-6,5, -9,28 %, 7×63");
  QTest::newRow("English calibration")    << QStringList{"110", "50", "6.5", "-9.27880900718681", "7", "63"}
                                          << QChar('.') << QString("110/50-6.5, -9.28 %, 7×63");
  // Two decimals are kept and trailing zeros dropped: -2.499 rounds to -2.50 and shows as -2.5.
  QTest::newRow("a correction to round")  << QStringList{"110", "50", "6.5", "-2.499", "6", "68"}
                                          << QChar('.') << QString("110/50-6.5, -2.5 %, 6×68");
  // Rounding -0.004 to two decimals gives zero, which has to show as "0", without a minus sign
  // left over.
  QTest::newRow("a correction near zero") << QStringList{"110", "50", "6.5", "-0,004", "6", "68"}
                                          << QChar(',') << QString("110/50-6,5, 0 %, 6×68");
  // Width, ratio, rim and correction are shown as numbers, so the space in " 90" goes; pinion and
  // crown keep what was typed, so "&H6" and "1e2" stay as they are.
  QTest::newRow("read whole, as typed")   << QStringList{" 90", "65", "6,5", "0", "&H6", "1e2"}
                                          << QChar(',') << QString("90/65-6,5, 0 %, &H6×1e2");
  // In a period locale a comma ends the number: no comma beside the period.
  QTest::newRow("commas in English")      << QStringList{"90", "65", "6,5", "-2,5", "6", "68"}
                                          << QChar('.') << QString("90/65-6, -2 %, 6×68");
  // A number is read as far as it goes: "110mm" gives 110, "50 %" gives 50, and "x" gives 0.
  QTest::newRow("what is not read")       << QStringList{"110mm", "50 %", "x", "-4", "6 ", "68"}
                                          << QChar('.') << QString("110/50-0, -4 %, 6×68");
  // An empty tyre size stays empty, unlike "x" above, while an empty correction still shows as 0.
  QTest::newRow("empty fields")           << QStringList{"", "", "", "", "", ""}
                                          << QChar('.') << QString("/-, 0 %, ×");
  // clang-format on
}

void SetupTest::shortForm() {
  QFETCH(QStringList, texts);
  QFETCH(QChar, separator);
  QFETCH(QString, expected);
  // The fields are taken by position, so each row must list exactly these six texts in this order.
  const SetupTexts setup{.width = texts[0].toStdString(),
                         .aspectRatio = texts[1].toStdString(),
                         .rimSize = texts[2].toStdString(),
                         .correctionPercent = texts[3].toStdString(),
                         .pinion = texts[4].toStdString(),
                         .crown = texts[5].toStdString()};
  QCOMPARE(QString::fromStdString(ShortForm(setup, separator.toLatin1())), expected);
}

void SetupTest::names_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("characters");
  QTest::addColumn<bool>("valid");
  // clang-format off
  QTest::newRow("empty")                  << QString()            << 0  << false;
  QTest::newRow("one character")          << QString("R")         << 1  << true;
  // The longest name allowed, and 120 bytes long in UTF-8: a limit on bytes would refuse it.
  QTest::newRow("60 accented characters") << Repeat("é", 60)      << 60 << true;
  QTest::newRow("61 characters")          << Repeat("a", 61)      << 61 << false;
  // The motorcycle is one character, although it takes two units in a QString and four bytes in
  // UTF-8; with the space and "piste" that makes 7.
  QTest::newRow("outside the BMP")        << QString("🏍 piste")  << 7  << true;
  // clang-format on
}

// Lengths count characters, not the bytes of their UTF-8 form.
void SetupTest::names() {
  QFETCH(QString, name);
  QFETCH(int, characters);
  QFETCH(bool, valid);
  const std::string utf8 = name.toStdString();
  // The count is compared apart from the validity, so a wrong count shows even where it would not
  // cross the limit.
  QCOMPARE(CharacterCount(utf8), static_cast<std::size_t>(characters));
  QCOMPARE(IsValidName(utf8), valid);
}

void SetupTest::changes_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<SetupChange::Kind>("kind");
  QTest::addColumn<QString>("change");  // the setup afterwards; empty for a removal
  QTest::addColumn<QString>("seen");    // what the rider saw under the name; empty for none
  QTest::addColumn<QStringList>("after");
  QTest::addColumn<QString>("name");  // what apply() says of the setup
  QTest::addColumn<AppliedChange::Outcome>("outcome");

  using Kind = SetupChange::Kind;
  using Outcome = AppliedChange::Outcome;
  const QString sixty = Repeat("é", 60);
  // " (2)" takes 4 characters, so a name of 60 is cut to 56 to make room for it and stay within
  // the limit.
  const QString cut = Repeat("é", 56) + " (2)";
  // A date from a file, years ahead of the changes made here: it orders nothing.
  const QString future = "Futur@4070908800000:6";
  // clang-format off
  QTest::newRow("put a new name, newest first")
      << QStringList{"A@10"} << Kind::Put << "B@20" << ""
      << QStringList{"B@20:6", "A@10:6"} << "B" << Outcome::Done;
  QTest::newRow("put replaces what it saw, whatever the case")
      << QStringList{"pneu@10:6", "Route@15"} << Kind::Put << "Pneu@20:7" << "pneu@10:6"
      << QStringList{"Pneu@20:7", "Route@15:6"} << "Pneu" << Outcome::Done;
  QTest::newRow("put replaces a setup dated in the future")
      << QStringList{future} << Kind::Put << "Futur@20:7" << future
      << QStringList{"Futur@20:7"} << "Futur" << Outcome::Done;
  QTest::newRow("put replaces after the clock went back")
      << QStringList{"A@30:6"} << Kind::Put << "A@20:7" << "A@30:6"
      << QStringList{"A@20:7"} << "A" << Outcome::Done;
  // Nothing was seen under the name, yet "A" is there now, and "a" has the same key. Neither setup
  // may be lost, so the new one is stored as "a (2)" and the outcome tells the caller.
  QTest::newRow("put keeps a setup saved meanwhile under a free name")
      << QStringList{"A@30:6"} << Kind::Put << "a@40:7" << ""
      << QStringList{"a (2)@40:7", "A@30:6"} << "a (2)" << Outcome::NameTakenMeanwhile;
  QTest::newRow("put keeps a setup changed meanwhile")
      << QStringList{"A@30:8"} << Kind::Put << "A@40:7" << "A@20:6"
      << QStringList{"A (2)@40:7", "A@30:8"} << "A (2)" << Outcome::NameTakenMeanwhile;
  // Put needs no setup to replace: if the one seen is gone, the new one simply takes the free
  // name.
  QTest::newRow("put where the setup seen was removed meanwhile")
      << QStringList{} << Kind::Put << "A@40:7" << "A@20:6"
      << QStringList{"A@40:7"} << "A" << Outcome::Done;
  // Add keeps the setup's own time, so B saved at 5 lands after A saved at 10 instead of at the
  // top.
  QTest::newRow("add a new name")
      << QStringList{"A@10"} << Kind::Add << "B@5" << ""
      << QStringList{"A@10:6", "B@5:6"} << "B" << Outcome::Done;
  QTest::newRow("add a used name")
      << QStringList{"Pneu@10"} << Kind::Add << "pneu@5:7" << ""
      << QStringList{"Pneu@10:6", "pneu (2)@5:7"} << "pneu (2)" << Outcome::Done;
  // The search for a free number ignores case as well: "a (2)" blocks "A (2)", so the result is "A
  // (3)".
  QTest::newRow("add when (2) is used too")
      << QStringList{"A@1", "a (2)@2"} << Kind::Add << "A@3:7" << ""
      << QStringList{"A (3)@3:7", "a (2)@2:6", "A@1:6"} << "A (3)" << Outcome::Done;
  QTest::newRow("add a used name of 60 characters")
      << QStringList{sixty + "@1"} << Kind::Add << sixty + "@2:7" << ""
      << QStringList{cut + "@2:7", sixty + "@1:6"} << cut << Outcome::Done;
  QTest::newRow("remove what it saw")
      << QStringList{"Pneu@10", "B@20"} << Kind::Remove << "" << "Pneu@10:6"
      << QStringList{"B@20:6"} << "Pneu" << Outcome::Done;
  QTest::newRow("remove a setup dated in the future")
      << QStringList{future, "B@20"} << Kind::Remove << "" << future
      << QStringList{"B@20:6"} << "Futur" << Outcome::Done;
  QTest::newRow("remove keeps a setup changed meanwhile")
      << QStringList{"A@40:7"} << Kind::Remove << "" << "A@30:6"
      << QStringList{"A@40:7"} << "A" << Outcome::ChangedMeanwhile;
  // The goal is already reached, so this counts as Done, and the name reported comes from the
  // setup seen. A rename in the same position, further down, is ChangedMeanwhile because there is
  // nothing left to rename.
  QTest::newRow("remove a setup removed meanwhile")
      << QStringList{"A@1"} << Kind::Remove << "" << "B@5"
      << QStringList{"A@1:6"} << "B" << Outcome::Done;
  QTest::newRow("rename")
      << QStringList{"A@10:6", "B@20"} << Kind::Rename << "C@10:6" << "A@10:6"
      << QStringList{"B@20:6", "C@10:6"} << "C" << Outcome::Done;
  QTest::newRow("rename a setup dated in the future")
      << QStringList{future} << Kind::Rename << "Présent@4070908800000:6" << future
      << QStringList{"Présent@4070908800000:6"} << "Présent" << Outcome::Done;
  // Old and new name share one key here, so the setup must not be taken for another one in its
  // way, which would make it "Route (2)".
  QTest::newRow("rename only the case")
      << QStringList{"route@10"} << Kind::Rename << "Route@10:6" << "route@10:6"
      << QStringList{"Route@10:6"} << "Route" << Outcome::Done;
  // A refused rename reports the old name, "A", since that is what the list still holds.
  QTest::newRow("rename a setup changed meanwhile")
      << QStringList{"A@40:7"} << Kind::Rename << "C@30:6" << "A@30:6"
      << QStringList{"A@40:7"} << "A" << Outcome::ChangedMeanwhile;
  QTest::newRow("rename a setup removed meanwhile")
      << QStringList{"B@40:7"} << Kind::Rename << "C@30:6" << "A@30:6"
      << QStringList{"B@40:7"} << "A" << Outcome::ChangedMeanwhile;
  QTest::newRow("rename to a name taken meanwhile")
      << QStringList{"A@10:6", "C@20:9"} << Kind::Rename << "C@10:6" << "A@10:6"
      << QStringList{"C@20:9", "C (2)@10:6"} << "C (2)" << Outcome::NameTakenMeanwhile;
  // Unlike Put, it replaces "A" although nothing was seen and although the new setup is older; the
  // result is then sorted by its own time, 10, after B.
  QTest::newRow("overwrite whatever has the name")
      << QStringList{"A@50:6", "B@20"} << Kind::Overwrite << "a@10:7" << ""
      << QStringList{"B@20:6", "a@10:7"} << "a" << Outcome::Done;
  // clang-format on
}

void SetupTest::changes() {
  QFETCH(QStringList, before);
  QFETCH(SetupChange::Kind, kind);
  QFETCH(QString, change);
  QFETCH(QString, seen);
  QFETCH(QStringList, after);
  QFETCH(QString, name);
  QFETCH(AppliedChange::Outcome, outcome);
  SetupList list(AsciiKey, ParseAll(before));
  const AppliedChange applied =
      list.apply({.kind = kind,
                  .setup = change.isEmpty() ? Setup{} : Parse(change),
                  .seen = seen.isEmpty() ? std::nullopt : std::optional(Parse(seen))});
  QCOMPARE(QString::fromStdString(applied.name), name);
  QCOMPARE(applied.outcome, outcome);
  QCOMPARE(Describe(list.setups()), after);
}

void SetupTest::addingTheSameSetup_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("added");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("alreadyThere");
  // clang-format off
  QTest::newRow("the same, saved at another time") << QStringList{"Route@10:7"}           << "Route@20:7"   << "Route"     << true;
  // The match is on the texts, not on the first setup of that name: pinion 7 differs from "Route"
  // but equals "Route (2)", whose name is reported.
  QTest::newRow("the same as its renamed copy")    << QStringList{"Route@10", "Route (2)@5:7"} << "route@30:7" << "Route (2)" << true;
  QTest::newRow("other texts, renamed")            << QStringList{"Route@10", "Route (2)@5:7"} << "Route@30:8" << "Route (3)" << false;
  // "6,5" is read whole with a comma locale but stops at 6 with a period one, so equal texts can
  // mean different numbers and both setups are kept. "6.5" reads the same in both, hence the next
  // row.
  QTest::newRow("a comma typed in either locale")  << QStringList{"R@10:6,5#,"}           << "R@20:6,5#."   << "R (2)"     << false;
  QTest::newRow("a period, whatever the locale")   << QStringList{"R@10:6.5#,"}           << "R@20:6.5#."   << "R"         << true;
  QTest::newRow("one file not saying")             << QStringList{"R@10:6.5"}             << "R@20:6.5#,"   << "R"         << true;
  // With a comma in the text and one separator unknown, the two cannot be shown to mean the same,
  // so the setup is added rather than dropped.
  QTest::newRow("a comma, one file not saying")    << QStringList{"R@10:6,5"}             << "R@20:6,5#,"   << "R (2)"     << false;
  // clang-format on
}

// Importing a file twice adds nothing the second time; nor does a setup already renamed on its
// way in.
void SetupTest::addingTheSameSetup() {
  QFETCH(QStringList, before);
  QFETCH(QString, added);
  QFETCH(QString, name);
  QFETCH(bool, alreadyThere);
  SetupList list(AsciiKey, ParseAll(before));
  const AppliedChange applied =
      list.apply({.kind = SetupChange::Kind::Add, .setup = Parse(added), .seen = std::nullopt});
  QCOMPARE(QString::fromStdString(applied.name), name);
  QCOMPARE(applied.outcome == AppliedChange::Outcome::AlreadyThere, alreadyThere);
  // The list grows by one exactly when the setup was not there yet, so a wrongly reported outcome
  // cannot hide an added copy.
  QCOMPARE(list.setups().size(), static_cast<std::size_t>(before.size() + (alreadyThere ? 0 : 1)));
}

// A file may hold one name twice (edited by hand, or written by two programs): one setup is
// kept, the newest, and equal times are ordered by name.
void SetupTest::sameNamesMergeNewestFirst() {
  // The key "a" keeps time 5 over 1, and "b" keeps 3 over 2. At time 3, "C" comes before "b"
  // because the names are compared as written, capitals first, and not by their keys.
  const SetupList list(AsciiKey, ParseAll({"A@1:6", "b@3:6", "a@5:7", "C@3:6", "B@2:7"}));
  QCOMPARE(Describe(list.setups()), QStringList({"a@5:7", "C@3:6", "b@3:6"}));
  QVERIFY(list.find("c") != nullptr);
  QCOMPARE(list.find("D"), nullptr);
}

// Importing many setups of one name named each " (2)", " (3)"… by trying every number again,
// and finding each among all the setups: each change costs a few lookups, however many setups
// share its name or are in the list.
void SetupTest::manySetupsOfOneNameCostEachTheSame() {
  constexpr int kCount = 1000;
  SetupList list(CountedKey);
  const auto import = [&list](int first) {
    for (int i = first; i < first + kCount; ++i) {
      Setup setup = Parse("Piste@1");
      // A different pinion for each i makes the setups distinct; otherwise all but the first would
      // be reported as already there.
      setup.texts.pinion = std::to_string(i);
      list.apply({.kind = SetupChange::Kind::Add, .setup = setup, .seen = std::nullopt});
    }
  };
  g_keys = 0;
  import(1);
  import(1);  // the same file again: each is there already
  import(kCount + 1);
  // Three imports of 1000 changes at 20 keys each allow 60000 calls. Trying the numbers from the
  // start for each setup would take about 500000 in the first import alone, so the limit catches
  // that while leaving room for small changes in the code.
  QVERIFY2(g_keys < 20 * 3 * kCount, qPrintable(QString::number(g_keys)));
  QCOMPARE(list.setups().size(), static_cast<std::size_t>(2 * kCount));
  // Setup i is the i-th of its name, so the number in the name equals the pinion, which shows that
  // no number was skipped or used twice, even after the repeated import.
  QCOMPARE(list.find("Piste (2000)")->texts.pinion, "2000");
  QCOMPARE(list.find("piste (17)")->texts.pinion, "17");
}

// Runs the slots without creating an application object, as nothing here needs an event loop. The
// generated .moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(SetupTest)
#include "setup_test.moc"
