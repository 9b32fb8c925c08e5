#include "analysis_window.h"

#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "accessible_interfaces.h"
#include "analysis_texts.h"
#include "calibration_tab.h"
#include "chain_tab.h"
#include "chart_tab.h"
#include "form.h"
#include "gear_search_tab.h"
#include "setup_store.h"
#include "setups_tab.h"

namespace vorlix::ui {

AnalysisWindow::AnalysisWindow(const AnalysisInputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_inputs(inputs),
      m_tabs(new QTabWidget(this)),
      m_chart(new ChartTab(m_inputs, this)),
      m_calibration(new CalibrationTab(m_inputs, this)),
      m_search(new GearSearchTab(m_inputs, this)),
      m_chain(new ChainTab(m_inputs, this)),
      m_setups(new SetupsTab(m_inputs, SetupStore::defaultPath(), this)) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Analyse"));
  setWindowTitle(QString::fromUtf8(analysis::kWindowTitle));
  setWindowIcon(ProgramIcon());
  setFont(ControlFont(false));

  m_chart->setObjectName(QStringLiteral("Graphique"));
  m_calibration->setObjectName(QStringLiteral("Etalonnage"));
  m_search->setObjectName(QStringLiteral("Recherche"));
  m_chain->setObjectName(QStringLiteral("Chaine"));
  m_setups->setObjectName(QStringLiteral("Reglages"));
  m_tabs->setObjectName(QStringLiteral("Onglets"));
  m_tabs->addTab(m_chart, QString::fromUtf8(analysis::kChartTab));
  m_tabs->addTab(m_calibration, QString::fromUtf8(analysis::kCalibrationTab));
  m_tabs->addTab(m_search, QString::fromUtf8(analysis::kSearchTab));
  m_tabs->addTab(m_setups, QString::fromUtf8(analysis::kSetupsTab));
  m_tabs->addTab(m_chain, QString::fromUtf8(analysis::kChainTab));
  m_tabs->setAccessibleName(QString::fromUtf8(analysis::kTabsName));
  for (int index = 0; index < m_tabs->count(); ++index) {
    m_tabs->widget(index)->setAccessibleName(m_tabs->tabText(index));
  }
  // Tab leaves a table and the arrows move inside it, as everywhere else in the window; a table
  // of 126 rows would otherwise hold the keyboard for 756 presses of Tab.
  for (QTableView* table : findChildren<QTableView*>()) {
    table->setTabKeyNavigation(false);
  }
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  resize(860, 600);
}

void AnalysisWindow::refresh() {
  m_chart->refresh();
  m_calibration->refresh();
  m_search->refresh();
  m_chain->refresh();
}

void AnalysisWindow::offerImport(const QString& path) {
  m_tabs->setCurrentWidget(m_setups);
  m_setups->offerImport(path);
}

}  // namespace vorlix::ui
