#include "ui/analysis_window/analysis_window.h"

#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <string_view>

#include "storage/setup_store.h"
#include "ui/analysis_window/acceleration/acceleration_tab.h"
#include "ui/analysis_window/acceleration/acceleration_texts.h"
#include "ui/analysis_window/bike/bike_panel.h"
#include "ui/analysis_window/calibration/calibration_tab.h"
#include "ui/analysis_window/calibration/calibration_texts.h"
#include "ui/analysis_window/chain/chain_tab.h"
#include "ui/analysis_window/chain/chain_texts.h"
#include "ui/analysis_window/chart/chart_tab.h"
#include "ui/analysis_window/chart/chart_texts.h"
#include "ui/analysis_window/gear_search/gear_search_tab.h"
#include "ui/analysis_window/gear_search/gear_search_texts.h"
#include "ui/analysis_window/ride_log/ride_log_tab.h"
#include "ui/analysis_window/ride_log/ride_log_texts.h"
#include "ui/analysis_window/setups/setups_tab.h"
#include "ui/analysis_window/setups/setups_texts.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/top_speed/top_speed_tab.h"
#include "ui/analysis_window/top_speed/top_speed_texts.h"
#include "ui/toolkit/accessible_interfaces.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/fixed_window.h"

namespace vorlix::ui {
namespace {

using Tabs = AnalysisWindow::Tabs;

struct TabRow {
  std::string_view title;
  std::string_view name;  // the objectName of the tab itself; its page's is "Page" and this
  // Makes the tab in its page from what the tabs are made of: what they read of the main window,
  // what those that apply an answer write there, and the bike's inputs.
  AnalysisTab* (*make)(Tabs& tabs, QWidget* page);
};

// clang-format off
constexpr std::array<TabRow, 8> kTabs = {{
  {analysis::kChartTab,       "Graphique",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new ChartTab(tabs.reader, page); }},
  {analysis::kCalibrationTab, "Etalonnage",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new CalibrationTab(tabs.reader, tabs.writer, page); }},
  {analysis::kSearchTab,      "Recherche",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new GearSearchTab(tabs.reader, tabs.writer, page); }},
  {analysis::kSetupsTab,      "Reglages",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new SetupsTab(tabs.reader, tabs.writer, storage::SetupStore::defaultPath(), page); }},
  {analysis::kChainTab,       "Chaine",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new ChainTab(tabs.reader, page); }},
  {analysis::kTopSpeedTab,    "VitesseDePointe",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new TopSpeedTab(tabs.reader, tabs.writer, tabs.bike(page), page); }},
  {analysis::kAccelerationTab, "Acceleration",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new AccelerationTab(tabs.reader, tabs.writer, tabs.bike(page), page); }},
  {analysis::kRideLogTab,     "Releve",
   [](Tabs& tabs, QWidget* page) -> AnalysisTab* { return new RideLogTab(tabs.reader, tabs.writer, tabs.bike(page), page); }},
}};
// clang-format on

constexpr int TabIndex(std::string_view title) {
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    if (kTabs[i].title == title) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

constexpr int kSetupsIndex = TabIndex(analysis::kSetupsTab);

}  // namespace

BikePanel& AnalysisWindow::Tabs::bike(QWidget* page) {
  if (bikePanel == nullptr) {
    bikePanel = new BikePanel(reader.io(), page);
  }
  return *bikePanel;
}

AnalysisWindow::AnalysisWindow(const Inputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_tabs{.reader = inputs.reader, .writer = inputs.writer},
      m_tabWidget(new QTabWidget(this)) {
  static_assert(kTabs.size() == kTabCount);
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Analyse"));
  setWindowTitle(QString::fromUtf8(analysis::kWindowTitle));
  setWindowIcon(ProgramIcon());
  setFont(ControlFont(false));

  m_tabWidget->setObjectName(QStringLiteral("Onglets"));
  for (const TabRow& row : kTabs) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page") + QString::fromUtf8(row.name));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    page->setAccessibleName(QString::fromUtf8(row.title));
    m_tabWidget->addTab(page, QString::fromUtf8(row.title));
  }
  m_tabWidget->setAccessibleName(QString::fromUtf8(analysis::kTabsName));
  makeTab(m_tabWidget->currentIndex());
  connect(m_tabWidget, &QTabWidget::currentChanged, this, &AnalysisWindow::makeTab);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabWidget);
  resize(860, 600);
}

void AnalysisWindow::makeTab(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (index < 0 || at >= kTabCount || m_made[at] != nullptr) {
    return;
  }
  QWidget* page = m_tabWidget->widget(index);
  AnalysisTab* tab = kTabs[at].make(m_tabs, page);
  tab->setObjectName(QString::fromUtf8(kTabs[at].name));
  // Tab leaves a table and the arrows move inside it, as everywhere else in the window; a table
  // of 126 rows would otherwise hold the keyboard for 756 presses of Tab. The bike's panel, which a
  // tab that shows it lays out when it is shown, stands in the page until then.
  for (QTableView* table : page->findChildren<QTableView*>()) {
    table->setTabKeyNavigation(false);
  }
  page->layout()->addWidget(tab);
  m_made[at] = tab;
  // At once, and not at the layout's next pass, so that the keys the rider presses next reach it,
  // and before it answers, so that a message it gives is announced.
  tab->show();
  tab->refresh();
}

void AnalysisWindow::refresh() {
  // Tabs not made yet answer when they are first shown.
  for (AnalysisTab* tab : m_made) {
    if (tab != nullptr) {
      tab->refresh();
    }
  }
}

void AnalysisWindow::inputsChange() {
  if (m_refreshQueued) {
    return;
  }
  m_refreshQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_refreshQueued = false;
        refresh();
      },
      Qt::QueuedConnection);
}

void AnalysisWindow::offerImport(const QString& path) {
  m_tabWidget->setCurrentIndex(kSetupsIndex);
  makeTab(kSetupsIndex);
  qobject_cast<SetupsTab*>(m_made[kSetupsIndex])->offerImport(path);
}

}  // namespace vorlix::ui
