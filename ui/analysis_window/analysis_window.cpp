#include "ui/analysis_window/analysis_window.h"

#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "ui/analysis_window/analysis_texts.h"
#include "ui/analysis_window/calibration_tab.h"
#include "ui/analysis_window/chain_tab.h"
#include "ui/analysis_window/chart_tab.h"
#include "ui/analysis_window/gear_search_tab.h"
#include "ui/analysis_window/setup_store.h"
#include "ui/analysis_window/setups_tab.h"
#include "ui/toolkit/accessible_interfaces.h"
#include "ui/toolkit/form.h"

namespace vorlix::ui {
namespace {

struct TabRow {
  std::string_view title;
  std::string_view name;  // the objectName of the tab itself; its page's is "Page" and this
};

// clang-format off
constexpr std::array<TabRow, 5> kTabs = {{
  {analysis::kChartTab,       "Graphique"},
  {analysis::kCalibrationTab, "Etalonnage"},
  {analysis::kSearchTab,      "Recherche"},
  {analysis::kSetupsTab,      "Reglages"},
  {analysis::kChainTab,       "Chaine"},
}};
// clang-format on

}  // namespace

AnalysisWindow::AnalysisWindow(const AnalysisInputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_inputs(inputs), m_tabs(new QTabWidget(this)) {
  static_assert(kTabs.size() == kTabCount);
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Analyse"));
  setWindowTitle(QString::fromUtf8(analysis::kWindowTitle));
  setWindowIcon(ProgramIcon());
  setFont(ControlFont(false));

  m_tabs->setObjectName(QStringLiteral("Onglets"));
  for (const TabRow& row : kTabs) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page") + QString::fromUtf8(row.name));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    page->setAccessibleName(QString::fromUtf8(row.title));
    m_tabs->addTab(page, QString::fromUtf8(row.title));
  }
  m_tabs->setAccessibleName(QString::fromUtf8(analysis::kTabsName));
  makeTab(kChart);
  connect(m_tabs, &QTabWidget::currentChanged, this, &AnalysisWindow::makeTab);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  resize(860, 600);
}

void AnalysisWindow::makeTab(int index) {
  switch (index) {
    case kChart:
      if (make(m_chart, index)) {
        m_chart->refresh();
      }
      break;
    case kCalibration:
      if (make(m_calibration, index)) {
        m_calibration->refresh();
      }
      break;
    case kSearch:
      if (make(m_search, index)) {
        m_search->refresh();
      }
      break;
    case kSetups:
      make(m_setups, index, SetupStore::defaultPath());
      break;
    case kChain:
      if (make(m_chain, index)) {
        m_chain->refresh();
      }
      break;
    default:
      break;
  }
}

template <typename Tab, typename... Arguments>
bool AnalysisWindow::make(Tab*& tab, int index, const Arguments&... arguments) {
  if (tab != nullptr) {
    return false;
  }
  QWidget* page = m_tabs->widget(index);
  tab = new Tab(m_inputs, arguments..., page);
  tab->setObjectName(QString::fromUtf8(kTabs[static_cast<std::size_t>(index)].name));
  // Tab leaves a table and the arrows move inside it, as everywhere else in the window; a table
  // of 126 rows would otherwise hold the keyboard for 756 presses of Tab.
  for (QTableView* table : tab->template findChildren<QTableView*>()) {
    table->setTabKeyNavigation(false);
  }
  page->layout()->addWidget(tab);
  // At once, and not at the layout's next pass, so that the keys the rider presses next reach it.
  tab->show();
  return true;
}

void AnalysisWindow::refresh() {
  // Tabs not made yet answer when they are first shown.
  if (m_chart != nullptr) {
    m_chart->refresh();
  }
  if (m_calibration != nullptr) {
    m_calibration->refresh();
  }
  if (m_search != nullptr) {
    m_search->refresh();
  }
  if (m_chain != nullptr) {
    m_chain->refresh();
  }
}

void AnalysisWindow::offerImport(const QString& path) {
  m_tabs->setCurrentIndex(kSetups);
  makeTab(kSetups);
  m_setups->offerImport(path);
}

}  // namespace vorlix::ui
