#include "analysis_window.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis_texts.h"
#include "calibration_tab.h"
#include "chain_tab.h"
#include "chart_tab.h"
#include "form.h"
#include "gear_search_tab.h"

namespace vorlix::ui {

AnalysisWindow::AnalysisWindow(const AnalysisInputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_inputs(inputs),
      m_chart(new ChartTab(m_inputs, this)),
      m_calibration(new CalibrationTab(m_inputs, this)),
      m_search(new GearSearchTab(m_inputs, this)),
      m_chain(new ChainTab(m_inputs, this)) {
  setObjectName(QStringLiteral("Analyse"));
  setWindowTitle(QString::fromUtf8(analysis::kWindowTitle));
  setWindowIcon(ProgramIcon());
  setFont(ControlFont(false));

  m_chart->setObjectName(QStringLiteral("Graphique"));
  m_calibration->setObjectName(QStringLiteral("Etalonnage"));
  m_search->setObjectName(QStringLiteral("Recherche"));
  m_chain->setObjectName(QStringLiteral("Chaine"));
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("Onglets"));
  tabs->addTab(m_chart, QString::fromUtf8(analysis::kChartTab));
  tabs->addTab(m_calibration, QString::fromUtf8(analysis::kCalibrationTab));
  tabs->addTab(m_search, QString::fromUtf8(analysis::kSearchTab));
  tabs->addTab(m_chain, QString::fromUtf8(analysis::kChainTab));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  resize(860, 600);
}

void AnalysisWindow::refresh() {
  m_chart->refresh();
  m_calibration->refresh();
  m_search->refresh();
  m_chain->refresh();
}

}  // namespace vorlix::ui
