#include "main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <string>

#include "about_window.h"
#include "analysis_inputs.h"
#include "analysis_module.h"
#include "form1_accessibility.h"
#include "form1_layout.h"
#include "open_address.h"
#include "picture.h"
#include "site_address.h"
#include "slider.h"
#include "speed_table_copy.h"
#include "transmission.h"
#include "vorlix_version.h"

namespace vorlix::ui {
namespace {

// Shown when the analysis module cannot be loaded, followed by the loader's reason.
constexpr char kAnalysisUnavailable[] = "L'analyse n'a pas pu être ouverte.";

std::string Name(const char* kind, int number) {
  return kind + std::to_string(number);
}

template <std::size_t N>
void AppendItems(QComboBox* combo, const std::array<std::string_view, N>& items) {
  for (std::string_view item : items) {
    AppendItem(combo, QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), m_form(this), m_io(DecimalSeparator()) {
  SetUpFixedWindow(this, form1::kWindow, QStringLiteral("Vorlix  V") + QLatin1String(kVersionText));

  m_form.build(form1::kAllControls);
  m_form.setTabOrder(form1::kTabOrder);
  NameForm1Controls(m_form);
  m_form.get<Picture>("Image1")->setPixmap(LoadPng(QStringLiteral(":/vorlix/banner.png")));

  m_configuration1 = {combo(1), combo(2), combo(3), combo(4), combo(5),
                      text(2),  text(1),  text(3),  text(4)};
  m_configuration2 = {combo(6), combo(7), combo(8), combo(9), combo(10),
                      text(23), text(22), text(24), text(25)};
  for (std::size_t k = 0; k < form1::kSpeedColumns.size(); ++k) {
    const form1::SpeedColumn& column = form1::kSpeedColumns[k];
    m_columns[k] = {static_cast<double>(column.engineSpeed),
                    column.isCustom() ? m_form.get<QLineEdit>(column.header) : nullptr,
                    m_form.get<QLineEdit>(column.speed1), m_form.get<QLineEdit>(column.speed2),
                    m_form.get<QLineEdit>(column.difference)};
  }

  m_converter = new SpeedConverter(
      {m_form.get<Slider>("Slider1"), text(42), m_form.get<Slider>("Slider2"), text(43)},
      m_configuration1, m_io, this);

  connectHandlers();
  form1Load();
  combo(1)->setFocus();
}

void MainWindow::connectHandlers() {
  connect(command(1), &QPushButton::clicked, this, &MainWindow::calculateCommand);
  connect(command(2), &QPushButton::clicked, this, &MainWindow::command2Click);
  connect(command(3), &QPushButton::clicked, this, &MainWindow::command3Click);
  connect(command(4), &QPushButton::clicked, this, &MainWindow::command4Click);
  connect(m_form.get<Picture>("Image1"), &Picture::clicked, this, &MainWindow::image1Click);
  auto* slider1 = m_form.get<Slider>("Slider1");
  auto* slider2 = m_form.get<Slider>("Slider2");
  connect(slider1, &Slider::scroll, m_converter, &SpeedConverter::slider1Scroll);
  connect(slider1, &Slider::mouseDown, m_converter, &SpeedConverter::slider1MouseDown);
  connect(slider1, &Slider::mouseUp, m_converter, &SpeedConverter::slider1MouseUp);
  connect(slider2, &Slider::scroll, m_converter, &SpeedConverter::slider2Scroll);
  connect(slider2, &Slider::mouseDown, m_converter, &SpeedConverter::slider2MouseDown);
  connect(slider2, &Slider::mouseUp, m_converter, &SpeedConverter::slider2MouseUp);
  connect(text(43), &QLineEdit::textChanged, m_converter, &SpeedConverter::text43Change);
  InstallSpeedTableCopy(m_form, this);
}

void MainWindow::form1Load() {
  AppendItems(combo(1), form1::kWidths);
  AppendItems(combo(6), form1::kWidths);
  AppendItems(combo(2), form1::kAspectRatios);
  AppendItems(combo(7), form1::kAspectRatios);
  AppendItems(combo(3), form1::kRimSizes);
  AppendItems(combo(8), form1::kRimSizes);
  AppendItems(combo(4), form1::kPinions);
  AppendItems(combo(9), form1::kPinions);
  AppendItems(combo(5), form1::kCrowns);
  AppendItems(combo(10), form1::kCrowns);
}

void MainWindow::calculateCommand() {
  const double customSpeed = m_io.read(text(20));
  core::Configuration one = m_configuration1.readChoices(m_io);
  core::Configuration two = m_configuration2.readChoices(m_io);

  const core::Quantity corrected1 = m_configuration1.writeCircumferences(m_io, one.Tyre);
  const core::Quantity corrected2 = m_configuration2.writeCircumferences(m_io, two.Tyre);
  const core::Quantity ratio1 = core::GearRatio(one.Gear);
  const core::Quantity ratio2 = core::GearRatio(two.Gear);
  m_io.write(m_configuration1.ratio, ratio1);
  m_io.write(m_configuration2.ratio, ratio2);

  std::array<core::Quantity, 19> speeds1;
  std::array<core::Quantity, 19> speeds2;
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    const double engineSpeed = m_columns[k].customSpeed ? customSpeed : m_columns[k].engineSpeed;
    speeds1[k] = core::RoadSpeed(corrected1, ratio1, engineSpeed);
    m_io.write(m_columns[k].speed1, speeds1[k]);
  }
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    const double engineSpeed = m_columns[k].customSpeed ? customSpeed : m_columns[k].engineSpeed;
    speeds2[k] = core::RoadSpeed(corrected2, ratio2, engineSpeed);
    m_io.write(m_columns[k].speed2, speeds2[k]);
  }
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    m_io.write(m_columns[k].difference, core::SpeedDifference(speeds1[k], speeds2[k]));
  }
  emit calculated();
}

void MainWindow::command2Click() {
  QApplication::quit();
}

void MainWindow::command3Click() {
  // A new window for each showing, so it always starts from its stored texts.
  AboutWindow about(this);
  about.exec();
}

void MainWindow::command4Click() {
  // One window for the session, so that what the rider typed in its tabs stays there.
  if (m_analysis == nullptr) {
    QString error;
    m_analysis = OpenAnalysisView(
        AnalysisModulePath(), AnalysisInputs(m_configuration1, m_configuration2, text(20), m_io),
        this, &error);
    if (m_analysis == nullptr) {
      QMessageBox::warning(
          this, QStringLiteral("Vorlix"),
          QString::fromUtf8(kAnalysisUnavailable) + QStringLiteral("\n\n") + error);
      return;
    }
    AnalysisView* view = m_analysis;
    connect(this, &MainWindow::calculated, view->widget(), [view] { view->refresh(); });
  }
  m_analysis->refresh();
  QWidget* window = m_analysis->widget();
  window->show();
  window->raise();
  window->activateWindow();
}

void MainWindow::image1Click() {
  OpenAddress(QUrl(QString::fromUtf8(kSiteAddress)));
}

QLineEdit* MainWindow::text(int number) const {
  return m_form.get<QLineEdit>(Name("Text", number));
}

QComboBox* MainWindow::combo(int number) const {
  return m_form.get<QComboBox>(Name("Combo", number));
}

QPushButton* MainWindow::command(int number) const {
  return m_form.get<QPushButton>(Name("Command", number));
}

}  // namespace vorlix::ui
