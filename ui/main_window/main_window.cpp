/*
 * Runs the program's window: it builds the controls from layout tables, gathers them by
 * configuration and by table column, and wires them to handlers. A calculation reads the inputs,
 * turns each configuration into a gearing, writes the results into the fields and then emits
 * calculated(), which the table's actions and the analysis window listen to. Controls are found by
 * name, so the form has to be built before one is looked up. The analysis window does not exist
 * until it is first asked for.
 */
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <functional>
#include <string>

#include "core/gearing.h"
#include "ui/about_window/about_window.h"
#include "ui/analysis_window/analysis_window.h"
#include "ui/main_window/form1_accessibility.h"
#include "ui/main_window/form1_layout.h"
#include "ui/main_window/last_session.h"
#include "ui/main_window/site_link.h"
#include "ui/main_window/speed_converter.h"
#include "ui/main_window/speed_sheet_actions.h"
#include "ui/main_window/speed_table_actions.h"
#include "ui/toolkit/control_text.h"
#include "ui/toolkit/fixed_window.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/slider.h"
#include "ui/toolkit/whole_text_tip.h"
#include "ui/vorlix_version.h"

namespace vorlix::ui {
namespace {

std::string Name(const char* kind, int number) {
  return kind + std::to_string(number);
}

template <std::size_t N>
void AppendItems(QComboBox* combo, const std::array<std::string_view, N>& items) {
  for (std::string_view item : items) {
    AppendItem(combo, QString::fromUtf8(item));
  }
}

}  // namespace

// The reader gets no Text20 here because the controls do not exist before m_form.build(). The
// writer is complete already: it refers to the two configuration members, which must therefore
// stay the same objects, and sees their fields once they are assigned below.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      m_form(this),
      m_io(DecimalSeparator()),
      m_reader(m_configuration1, m_configuration2, nullptr, m_io, m_origins),
      m_writer(m_configuration1, m_configuration2, m_io, m_origins) {
  SetUpFixedWindow(this, form1::kWindow, QStringLiteral("Vorlix  V") + QLatin1String(kVersionText));

  m_form.build(form1::kAllControls);
  m_form.setTabOrder(form1::kTabOrder);
  NameForm1Controls(m_form);
  m_form.get<Picture>("Image1")->setPixmap(LoadPng(QStringLiteral(":/vorlix/banner.png")));

  m_configuration1 = configurationFields(1);
  m_configuration2 = configurationFields(2);
  // Made again now that Text20 can be found, and before the sheet, the table's actions and the
  // last session are given the reader.
  m_reader = ConfigurationReader(m_configuration1, m_configuration2, text(20), m_io, m_origins);
  // The layout must list exactly 19 columns: m_columns has that many places, and
  // calculateCommand() writes through the pointers of each.
  for (std::size_t k = 0; k < form1::kSpeedColumns.size(); ++k) {
    const form1::SpeedColumn& column = form1::kSpeedColumns[k];
    m_columns[k] = {.engineSpeed = static_cast<double>(column.engineSpeed),
                    .isCustom = column.isCustom(),
                    .speed1 = m_form.get<QLineEdit>(column.speed1),
                    .speed2 = m_form.get<QLineEdit>(column.speed2),
                    .difference = m_form.get<QLineEdit>(column.difference)};
  }

  // A result too long for its field shows whole when hovered, and to a screen reader.
  for (ConfigurationFields* configuration : {&m_configuration1, &m_configuration2}) {
    for (core::ConfigurationField field :
         {core::ConfigurationField::Circumference, core::ConfigurationField::CorrectedCircumference,
          core::ConfigurationField::Ratio}) {
      ShowWholeTextWhenCut(configuration->box(field));
    }
  }
  for (const ColumnFields& column : m_columns) {
    for (QLineEdit* field : {column.speed1, column.speed2, column.difference}) {
      ShowWholeTextWhenCut(field);
    }
  }
  ShowWholeTextWhenCut(text(42));
  ShowWholeTextWhenCut(text(43));

  m_converter = new SpeedConverter({.slider1 = m_form.get<Slider>("Slider1"),
                                    .text42 = text(42),
                                    .slider2 = m_form.get<Slider>("Slider2"),
                                    .text43 = text(43)},
                                   m_configuration1, m_io, this);
  m_sheet = new SpeedSheetActions(m_form, m_reader, tableWindow());

  // Comes after the converter and the sheet are made, because the connections use both.
  connectHandlers();
  // When the window closes, both configurations are kept as the last session's setups; the
  // window still opens with its written values.
  m_lastSession = new LastSession(m_reader, storage::SetupStore::defaultPath(), this);
  form1Load();
  combo(1)->setFocus();
}

// A row of the layout names a control for each configuration but one caption for both:
// configuration 2 takes controls[1]. The finder refers to the local `index`, so it may be called
// only while ConfigurationFields is being constructed.
ConfigurationFields MainWindow::configurationFields(int configuration) const {
  const auto index = static_cast<std::size_t>(configuration - 1);
  return ConfigurationFields([&](core::ConfigurationField field) {
    const form1::ConfigurationFieldRow& row = form1::FieldRow(field);
    return ConfigurationFields::Field{.control = m_form.widget(row.controls[index]),
                                      .caption = m_form.get<QLabel>(row.caption)};
  });
}

void MainWindow::connectHandlers() {
  connect(command(1), &QPushButton::clicked, this, &MainWindow::calculateCommand);
  connect(command(2), &QPushButton::clicked, this, &MainWindow::command2Click);
  connect(command(3), &QPushButton::clicked, this, &MainWindow::command3Click);
  connect(command(4), &QPushButton::clicked, this, &MainWindow::analyseClick);
  connect(m_form.get<Picture>("Image1"), &Picture::clicked, this, &MainWindow::image1Click);
  auto* slider1 = m_form.get<Slider>("Slider1");
  auto* slider2 = m_form.get<Slider>("Slider2");
  connect(slider1, &Slider::scroll, m_converter, &SpeedConverter::slider1Scroll);
  connect(slider1, &Slider::mouseDown, m_converter, &SpeedConverter::slider1MouseDown);
  connect(slider1, &Slider::mouseUp, m_converter, &SpeedConverter::slider1MouseUp);
  // A key, the wheel or a screen reader moves the thumb with no press to empty Text43 and no
  // release to fill it again: the move is followed at once by what a release there would do, so
  // that the road speed never stands beside another engine speed.
  connect(slider1, &Slider::settled, m_converter, &SpeedConverter::slider1MouseUp);
  // Slider2 needs no settled connection: its scroll handler writes Text43, whose change handler
  // fills Text42 at once.
  connect(slider2, &Slider::scroll, m_converter, &SpeedConverter::slider2Scroll);
  connect(slider2, &Slider::mouseDown, m_converter, &SpeedConverter::slider2MouseDown);
  connect(slider2, &Slider::mouseUp, m_converter, &SpeedConverter::slider2MouseUp);
  connect(text(43), &QLineEdit::textChanged, m_converter, &SpeedConverter::text43Change);
  for (ConfigurationFields* configuration : {&m_configuration1, &m_configuration2}) {
    for (const core::SetupField& field : core::kSetupFields) {
      // A null choice means that the field is a plain text box. For a combo box, editTextChanged
      // comes for a picked item as well as for typed text.
      if (QComboBox* choice = configuration->choice(field.field)) {
        connect(choice, &QComboBox::editTextChanged, this, &MainWindow::configurationInputChange);
      } else {
        connect(configuration->box(field.field), &QLineEdit::textChanged, this,
                &MainWindow::configurationInputChange);
      }
    }
  }
  // Text20 belongs to neither configuration, but the custom column is calculated from it, so a
  // change there counts as a changed input too.
  connect(text(20), &QLineEdit::textChanged, this, &MainWindow::configurationInputChange);
  auto* table = new SpeedTableActions(m_form, m_reader, tableWindow(), m_sheet->actions());
  connect(this, &MainWindow::calculated, table, &SpeedTableActions::tableCalculated);
}

// The `calculate` handed out is the whole handler of "Calculez", calculated() included. It is
// bound to this window and must not be called once the window is gone.
TableWindow MainWindow::tableWindow() {
  return {.window = this,
          .calculate = std::bind_front(&MainWindow::calculateCommand, this),
          .message = m_form.get<MessageLabel>("TableMessage")};
}

// Combo N and Combo N+5 are given the same list: 3 and 8, for one, both offer the rim sizes.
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

// Text20 and both configurations' choices are read before the first result is written. Each
// configuration then yields a gearing, from which its ratio and its speeds follow.
void MainWindow::calculateCommand() {
  const double customEngineSpeed = m_io.read(text(20));
  core::Configuration one = m_configuration1.readChoices(m_io);
  core::Configuration two = m_configuration2.readChoices(m_io);

  const core::Gearing gearing1 = m_configuration1.writeCircumferences(m_io, one);
  const core::Gearing gearing2 = m_configuration2.writeCircumferences(m_io, two);
  m_configuration1.writeRatio(m_io, gearing1);
  m_configuration2.writeRatio(m_io, gearing2);

  // Kept as quantities because the differences are taken from them, not from the texts written in
  // the fields. Both arrays must be as long as m_columns, whose size bounds the loops.
  std::array<core::Quantity, 19> speeds1;
  std::array<core::Quantity, 19> speeds2;
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    // A fixed column of, say, 5000 rev/min uses its own 5000; the custom one uses the number read
    // from Text20 above.
    const double engineSpeed = m_columns[k].isCustom ? customEngineSpeed : m_columns[k].engineSpeed;
    speeds1[k] = gearing1.roadSpeed(engineSpeed);
    m_io.write(m_columns[k].speed1, speeds1[k]);
  }
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    const double engineSpeed = m_columns[k].isCustom ? customEngineSpeed : m_columns[k].engineSpeed;
    speeds2[k] = gearing2.roadSpeed(engineSpeed);
    m_io.write(m_columns[k].speed2, speeds2[k]);
  }
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    m_io.write(m_columns[k].difference, core::SpeedDifference(speeds1[k], speeds2[k]));
  }
  // An input whose text was not read whole says what was read of it.
  m_configuration1.noteReadings(m_io);
  m_configuration2.noteReadings(m_io);
  m_io.noteReading(text(20));
  // Comes last because the slots run inside this emit: the table's actions first, then the
  // analysis window if it has been made.
  emit calculated();
}

void MainWindow::command2Click() {
  // "Quittez" ends the program at once, asking nothing and saving nothing, the last session
  // included.
  m_lastSession->forgo();
  // Has to follow forgo(): quitting raises aboutToQuit, on which LastSession would otherwise keep
  // both configurations.
  QApplication::quit();
}

void MainWindow::command3Click() {
  // A new window for each showing, so it always starts from its stored texts.
  AboutWindow about(this);
  about.exec();
}

void MainWindow::analyseClick() {
  // One window for the session, so that what the rider typed in its tabs stays there.
  if (m_analysis == nullptr) {
    // Made from the current inputs, it has answered already.
    m_analysis = new AnalysisWindow({.reader = m_reader, .writer = m_writer}, this);
    connect(this, &MainWindow::calculated, m_analysis, &AnalysisWindow::refresh);
    // Ctrl+P prints the sheet from there too.
    m_analysis->addActions(m_sheet->actions());
    // Only the first opening places the window, so later ones leave it where the rider moved it.
    // It works on m_analysis, which must be set by now.
    placeAnalysis();
  } else {
    m_analysis->refresh();
  }
  m_analysis->show();
  m_analysis->raise();
  m_analysis->activateWindow();
}

void MainWindow::configurationInputChange() {
  // Still null while the AnalysisWindow constructor runs, so changes up to then are ignored; the
  // window starts from the current inputs anyway.
  if (m_analysis != nullptr) {
    m_analysis->inputsChange();
  }
}

void MainWindow::offerSetupImport(const QString& path) {
  // Makes the window if there is none yet, so m_analysis is not null on the next line.
  analyseClick();
  m_analysis->offerImport(path);
}

void MainWindow::placeAnalysis() {
  // Beside the window, to its right or below it; on a screen too small for that, beside the
  // tyres and transmissions, whose fields the calibration and the search edit.
  QRect inputs;
  for (const char* frame : {"Frame1", "Frame2", "Frame4", "Frame5"}) {
    inputs |= m_form.widget(frame)->geometry();
  }
  // geometry() counts from the parent's corner, here taken to be this window's, while the wishes
  // below are points on the screen.
  inputs.translate(mapToGlobal(QPoint(0, 0)));
  const QRect frame = frameGeometry();
  // QRect's right() is the last column inside it: a frame at 100 that is 600 wide ends at 699, and
  // the + 1 starts the analysis window at 700. The same holds for bottom().
  const std::array<QPoint, 4> wishes = {
      QPoint(frame.right() + 1, frame.top()), QPoint(frame.left(), frame.bottom() + 1),
      QPoint(inputs.right() + 1, frame.top()), QPoint(frame.left(), inputs.bottom() + 1)};
  PlaceOnScreen(m_analysis, wishes, screen());
}

void MainWindow::image1Click() {
  OpenSite(this);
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
