#pragma once

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include "tests/number_texts.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/open_file.h"
#include "ui/toolkit/save_file.h"

namespace vorlix::test {

// What the windows keep in the user's settings (the chain, the bike, the top speed measured)
// kept in a folder of the test's own, never the user's; a test starts as on a first run once
// start() has emptied it. One sandbox for every window test that keeps values.
class SettingsSandbox {
 public:
  // Made in initTestCase: the program's settings go to the folder from then on.
  void open() {
    QVERIFY(m_folder.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
  }
  // In init: nothing kept.
  static void start() { QSettings(QStringLiteral("Vorlix"), QStringLiteral("Vorlix")).clear(); }
  // The file the program keeps them in.
  QString file() const { return m_folder.filePath(QStringLiteral("Vorlix/Vorlix.conf")); }

 private:
  QTemporaryDir m_folder;
};

// Form1 shown offscreen, driven through real key and mouse events.
class Form1Driver {
 public:
  Form1Driver() {
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window)) {
      qFatal("Form1 was never shown");
    }
  }

  ui::MainWindow& widget() { return m_window; }

  QLineEdit* text(const QString& name) { return find<QLineEdit>(name); }
  QComboBox* combo(const QString& name) { return find<QComboBox>(name); }

  // The text a user sees in a text box or in a combo box's edit field.
  QString shown(const QString& name) {
    if (auto* box = m_window.findChild<QComboBox*>(name)) {
      return box->currentText();
    }
    return text(name)->text();
  }

  // Replaces a field's text the way a user does: select all, delete, type.
  void type(const QString& name, const QString& value) {
    QWidget* target = m_window.findChild<QComboBox*>(name)
                          ? static_cast<QWidget*>(combo(name)->lineEdit())
                          : static_cast<QWidget*>(text(name));
    retype(target, value);
  }

  // The same in any line edit, a combo box's edit field included.
  static void retype(QWidget* field, const QString& value) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, value);
  }

  void click(const QString& buttonName) {
    QTest::mouseClick(find<QPushButton>(buttonName), Qt::LeftButton);
  }

  // Where the window saves a file of one kind, by its name ("SpeedTableFile", "SheetPdfFile",
  // "ChartImageFile", "SetupsExportFile"): a test answers its dialog through setQuestion.
  ui::SaveFile* saveFile(const QString& name) { return find<ui::SaveFile>(name); }
  // Where the window opens a file of one kind ("SetupsImportFile", "CurveImportFile").
  ui::OpenFile* openFile(const QString& name) { return find<ui::OpenFile>(name); }

  template <typename W>
  W* find(const QString& name) {
    auto* widget = m_window.findChild<W*>(name);
    if (widget == nullptr) {
      qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
    }
    return widget;
  }

 private:
  ui::MainWindow m_window;
};

// Texts typed into fields, in this order: field name, text.
using Typing = QList<std::pair<QString, QString>>;

// Form1 with its analysis window, both driven through real key and mouse events.
class AnalysisWindowDriver : public Form1Driver {
 public:
  // Types into Form1's fields (numbers in this run's locale), clicks "Calculez", opens the
  // analysis window, active as the rider's click leaves it, and shows the tab of that title.
  void openOn(const QString& tab, const Typing& form1) {
    for (const auto& [name, text] : form1) {
      type(name, Localised(text));
    }
    click("Command1");
    QWidget* analysis = open();
    analysis->activateWindow();
    if (!QTest::qWaitForWindowActive(analysis)) {
      qFatal("the analysis window never became active");
    }
    showTab(tab);
  }

  // A field of the analysis window, retyped as a rider does; numbers in this run's locale.
  void typeIn(const QString& name, const QString& text) {
    retype(in<QLineEdit>(name), Localised(text));
  }
  void typeAll(const Typing& typing) {
    for (const auto& [name, text] : typing) {
      typeIn(name, text);
    }
  }

  // Opens the analysis window with "Analyse" and waits until it is on screen.
  QWidget* open() {
    click("Command4");
    QWidget* analysis = window();
    if (!QTest::qWaitForWindowExposed(analysis)) {
      qFatal("the analysis window was never shown");
    }
    return analysis;
  }

  QWidget* window() { return find<QWidget>("Analyse"); }

  template <typename W>
  W* in(const QString& name) {
    auto* widget = window()->findChild<W*>(name);
    if (widget == nullptr) {
      qFatal("no %s named %s in the analysis window", W::staticMetaObject.className(),
             qPrintable(name));
    }
    return widget;
  }

  void showTab(int index) {
    QTabBar* bar = in<QTabWidget>("Onglets")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  void showTab(const QString& title) {
    QTabBar* bar = in<QTabWidget>("Onglets")->tabBar();
    for (int index = 0; index < bar->count(); ++index) {
      if (bar->tabText(index) == title) {
        showTab(index);
        return;
      }
    }
    qFatal("no tab %s", qPrintable(title));
  }

  // Shows each tab in turn, as a rider looking through the window does, then the first again:
  // a tab is made the first time it is shown.
  void showEveryTab() {
    const int count = in<QTabWidget>("Onglets")->count();
    for (int index = count - 1; index >= 0; --index) {
      showTab(index);
    }
  }

  void clickIn(const QString& name) {
    QTest::mouseClick(in<QAbstractButton>(name), Qt::LeftButton);
  }

  // Loads the saved setup of that name into configuration 1 or 2 as a rider does: on
  // "Réglages", a click on its row, then the tab's button for the configuration.
  void loadSetup(const QString& name, int configuration) {
    showTab("Réglages");
    auto* list = in<QTableWidget>("SetupList");
    const QList<QTableWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) {
      qFatal("no setup %s in the list", qPrintable(name));
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    clickIn(QStringLiteral("LoadConfiguration%1").arg(configuration));
  }
};
// Whether a window's frame lies on its screen, clear of panels; along a side where the frame is
// longer than the screen's free area, it starts at that area's edge.
inline bool IsOnItsScreen(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect available = window.screen()->availableGeometry();
  const auto inside = [](int start, int length, int low, int room) {
    return length > room ? start == low : start >= low && start + length <= low + room;
  };
  return inside(frame.x(), frame.width(), available.x(), available.width()) &&
         inside(frame.y(), frame.height(), available.y(), available.height());
}

// The fields of the speed table's rows, column by column, as the window lays them out.
inline const QStringList kSpeed1 = {"Text5",  "Text6",  "Text7",  "Text8",  "Text9",
                                    "Text10", "Text11", "Text12", "Text13", "Text14",
                                    "Text15", "Text16", "Text17", "Text18", "Text19",
                                    "Text60", "Text63", "Text66", "Text21"};
inline const QStringList kSpeed2 = {"Text26", "Text27", "Text28", "Text29", "Text30",
                                    "Text31", "Text32", "Text33", "Text34", "Text35",
                                    "Text36", "Text37", "Text38", "Text39", "Text40",
                                    "Text61", "Text64", "Text67", "Text41"};
inline const QStringList kDifference = {"Text44", "Text45", "Text46", "Text47", "Text48",
                                        "Text49", "Text50", "Text51", "Text52", "Text53",
                                        "Text54", "Text55", "Text56", "Text57", "Text58",
                                        "Text62", "Text65", "Text68", "Text59"};

// What the speed table offers in its context menus, in order, after a field's own entries.
inline const QStringList kTableMenuEntries = {"Copier le tableau", "Copier en texte",
                                              "Enregistrer le tableau…", "Imprimer…",
                                              "Enregistrer en PDF…"};

// Right-clicks `target` at `at` (through the window system, as a rider does) and returns the
// entries of the menu that opens, after triggering the one named `trigger`; then closes the menu.
QStringList ContextMenuEntries(QWidget* target, QPoint at, const QString& trigger);

// Stands in for the desktop's browser while it lives: notes every web address the program asks
// the desktop to open, or, standing for a desktop with no browser, opens none.
class AddressRecorder : public QObject {
  Q_OBJECT

 public:
  enum class Browser {
    Opens,
    Missing,  // the desktop's call finds no handler, and it answers that nothing opened
  };

  explicit AddressRecorder(Browser browser = Browser::Opens);
  ~AddressRecorder() override;

  QList<QUrl> requests;

 public slots:
  void open(const QUrl& address);
};

}  // namespace vorlix::test
