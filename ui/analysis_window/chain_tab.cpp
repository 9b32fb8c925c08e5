/*
 * Works out the chain each of the two configurations needs from a pitch, a centre distance and an
 * optional number of links, and shows it in a table with one row per configuration. Each field's
 * handler reads all three fields into a Bike, updates its own stored setting and passes the same
 * Bike to answer(). refresh() takes the same path without touching the settings. restore() fills
 * the fields from those settings once, during construction, before the handlers are connected.
 */
#include "ui/analysis_window/chain_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/chain.h"
#include "core/readable_number.h"
#include "ui/analysis_window/analysis_controls.h"
#include "ui/analysis_window/analysis_texts.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {
namespace {

// The rider's bike, kept in the user's settings of the program, whatever the executable is
// called.
constexpr auto kSettingsOrganisation = "Vorlix";
constexpr auto kSettingsApplication = "Vorlix";
// These keys name values already stored on riders' machines. Renaming one leaves the old value
// unread, and its field then starts from its default.
constexpr auto kPitchKey = "chain/pitch";
constexpr auto kCentreDistanceKey = "chain/centreDistance";
constexpr auto kLinksKey = "chain/links";

// The results' columns.
enum Column { kTheoreticalLinks, kLinksToFit, kCentreDistance, kWheelMove, kColumns };

// The configuration number is used only by the problems that concern one configuration's
// sprockets; those of the shared fields ignore it. No problem gives an empty text, which answer()
// relies on to replace an earlier message.
QString ChainProblemText(core::ChainProblem problem, int configuration) {
  switch (problem) {
    case core::ChainProblem::None:
      break;
    case core::ChainProblem::PitchNotPositive:
      return QString::fromUtf8(analysis::kPitchNotPositive);
    case core::ChainProblem::CentreDistanceNotPositive:
      return QString::fromUtf8(analysis::kCentreDistanceNotPositive);
    case core::ChainProblem::LinksNotWhole:
      return QString::fromUtf8(analysis::kLinksNotWhole);
    case core::ChainProblem::PinionNotWhole:
      return QString::fromUtf8(analysis::kPinionNotWhole).arg(configuration);
    case core::ChainProblem::CrownNotWhole:
      return QString::fromUtf8(analysis::kCrownNotWhole).arg(configuration);
    case core::ChainProblem::SprocketsOverlap:
      return QString::fromUtf8(analysis::kSprocketsOverlap).arg(configuration);
    case core::ChainProblem::OutOfRange:
      return QString::fromUtf8(analysis::kOutOfRange);
  }
  return QString();
}

// A stored value, when it reads as a number the tab can use.
std::optional<double> Stored(const QSettings& settings, const char* key, bool (*usable)(double)) {
  // A key that was never written gives an invalid variant, which fails the conversion just as
  // unreadable text does, so both come back as no value.
  bool isNumber = false;
  const double value = settings.value(QLatin1String(key)).toDouble(&isNumber);
  if (!isNumber || !usable(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// Builds the table's cells once, for answer() to fill, and restores the kept fields before any
// handler can run. Nothing is answered here; the table stays empty until refresh() or a change of
// field.
ChainTab::ChainTab(const ConfigurationReader& inputs, QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_pitch(new QComboBox(this)),
      m_centreDistance(NumberField(QStringLiteral("ChainCentreDistance"), QString(), this)),
      m_links(NumberField(QStringLiteral("ChainLinks"), QString(), this)),
      m_message(Message(QStringLiteral("ChainMessage"), this)),
      m_results(new QTableWidget(2, kColumns, this)),
      m_settings(QLatin1String(kSettingsOrganisation), QLatin1String(kSettingsApplication)) {
  m_pitch->setObjectName(QStringLiteral("ChainPitch"));
  m_pitch->setEditable(true);
  // Items are added in the order of kPitches, so an item's index is also its index in that array.
  // readBike() and restore() both depend on this; sorting the list or inserting another item would
  // pair names with the wrong pitches.
  for (const analysis::NamedPitch& pitch : analysis::kPitches) {
    m_pitch->addItem(QString::fromUtf8(pitch.name));
  }
  // A pitch typed is read as typed: neither completed into a list item nor added to the list.
  m_pitch->setCompleter(nullptr);
  m_pitch->setInsertPolicy(QComboBox::NoInsert);
  m_pitch->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_pitch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  m_results->setObjectName(QStringLiteral("ChainResults"));
  m_results->setAccessibleName(QString::fromUtf8(analysis::kChainResultsName));
  m_results->setHorizontalHeaderLabels({QString::fromUtf8(analysis::kTheoreticalLinksColumn),
                                        QString::fromUtf8(analysis::kLinksToFitColumn),
                                        QString::fromUtf8(analysis::kCentreDistanceColumn),
                                        QString::fromUtf8(analysis::kWheelMoveColumn)});
  // Rows count from 0 and configurations from 1, so row 0 is configuration 1 and row 1 is
  // configuration 2.
  for (int row = 0; row < 2; ++row) {
    auto* header =
        new QTableWidgetItem(QString::fromUtf8(configuration::kConfiguration).arg(row + 1));
    header->setBackground(ToQColor(ConfigurationColour(row + 1)));
    // The background is a fixed colour, so the text colour is fixed too; a light text colour from
    // a dark desktop theme could be hard to read on it.
    header->setForeground(Qt::black);
    m_results->setVerticalHeaderItem(row, header);
    for (int column = 0; column < kColumns; ++column) {
      auto* cell = new QTableWidgetItem;
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns the cell. Every position gets one because answer() sets the text through
      // item(), which returns null where no cell was placed.
      m_results->setItem(row, column, cell);
    }
  }
  m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Two rows: the table is as tall as they are, and the tab's free space goes below it.
  m_results->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  m_results->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  m_results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* fields = new QFormLayout;
  fields->addRow(QString::fromUtf8(analysis::kPitchLabel), m_pitch);
  fields->addRow(QString::fromUtf8(analysis::kCentreDistanceLabel), m_centreDistance);
  fields->addRow(QString::fromUtf8(analysis::kLinksLabel), m_links);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      WrappedLabel(QStringLiteral("ChainHelp"), QString::fromUtf8(analysis::kChainHelp), this));
  layout->addLayout(fields);
  layout->addWidget(m_message);
  layout->addWidget(m_results);
  layout->addStretch();

  // Before the handlers are connected: what was kept is shown, not written again.
  restore();
  // currentTextChanged covers both a chain picked from the list and a pitch typed by hand.
  connect(m_pitch, &QComboBox::currentTextChanged, this, &ChainTab::pitchChange);
  connect(m_centreDistance, &QLineEdit::textChanged, this, &ChainTab::centreDistanceChange);
  connect(m_links, &QLineEdit::textChanged, this, &ChainTab::linksChange);
}

// Stores nothing: the settings change only when one of the three fields does.
void ChainTab::refresh() {
  answer(readBike());
}

// Takes the fields as already read, so a handler stores and answers from the same values. The
// gearing of both configurations is read from the main window on each call.
void ChainTab::answer(const Bike& bike) {
  const core::ChainAnalysis chain = core::AnalyseChain(
      bike.pitch, bike.centreDistance, bike.links, m_inputs.read(1).Gear, m_inputs.read(2).Gear);
  const FieldText& io = m_inputs.io();
  const auto fixed = [&io](core::Quantity value, int decimals) {
    return io.readable(value.value(), decimals);
  };
  // A chain that does not suit configuration 1 is a warning, not a problem: the message says so
  // while the table below is still filled. fits[0] is configuration 1, the one fitted when the
  // centre distance was measured.
  if (chain.problem == core::ChainProblem::None && !chain.linksFitConfiguration1) {
    m_message->setMessage(QString::fromUtf8(analysis::kLinksDoNotFit)
                              .arg(fixed(bike.centreDistance, core::kLengthDecimals),
                                   fixed(chain.fits[0].theoreticalLinks, core::kLinksDecimals),
                                   io.format(chain.links)));
  } else {
    m_message->setMessage(ChainProblemText(chain.problem, chain.configuration));
  }
  const auto length = [&fixed](core::Quantity value) {
    return QString::fromUtf8(analysis::kMillimetres).arg(fixed(value, core::kLengthDecimals));
  };

  // The texts start empty for each row and every cell is written, so a problem clears the figures
  // of the previous answer instead of leaving them beside the message.
  for (int row = 0; row < 2; ++row) {
    std::array<QString, kColumns> texts;
    if (chain.problem == core::ChainProblem::None) {
      const core::ChainFit& fit = chain.fits[static_cast<std::size_t>(row)];
      texts[kTheoreticalLinks] = fixed(fit.theoreticalLinks, core::kLinksDecimals);
      texts[kLinksToFit] = fixed(fit.linksToFit, 0);
      // A fit without a centre distance gets words in its cell instead of a length.
      texts[kCentreDistance] = fit.centreDistance ? length(*fit.centreDistance)
                                                  : QString::fromUtf8(analysis::kChainTooShort);
    }
    // The move is from configuration 1 to 2, so it stands in the second row only, and the first
    // row's cell stays blank.
    if (row == 1 && chain.problem == core::ChainProblem::None && chain.wheelMove) {
      const double move = chain.wheelMove->value();
      // The words say which way; the number says how far, with no sign to say it again.
      const QString distance = fixed(std::fabs(move), core::kLengthDecimals);
      // The direction comes from core::MoveDirection, not from a test of the sign here. A move it
      // counts as none is shown as a plain zero length, without a direction.
      switch (core::MoveDirection(move)) {
        case core::WheelDirection::None:
          texts[kWheelMove] = length(0.0);
          break;
        case core::WheelDirection::Back:
          texts[kWheelMove] = QString::fromUtf8(analysis::kWheelBack).arg(distance);
          break;
        case core::WheelDirection::Forward:
          texts[kWheelMove] = QString::fromUtf8(analysis::kWheelForward).arg(distance);
          break;
      }
    }
    for (int column = 0; column < kColumns; ++column) {
      m_results->item(row, column)->setText(texts[static_cast<std::size_t>(column)]);
    }
  }
}

// An unusable pitch leaves the last usable one stored. Unlike the other two fields, an emptied
// pitch does not remove its key.
void ChainTab::pitchChange() {
  const Bike bike = readBike();
  if (core::IsChainLength(bike.pitch)) {
    m_settings.setValue(QLatin1String(kPitchKey), bike.pitch);
  }
  answer(bike);
}

// There are three cases: an empty field, or one with only spaces, forgets the stored distance; a
// usable one replaces it; an unusable one leaves it as it was.
void ChainTab::centreDistanceChange() {
  const Bike bike = readBike();
  if (m_centreDistance->text().trimmed().isEmpty()) {
    m_settings.remove(QLatin1String(kCentreDistanceKey));
  } else if (core::IsChainLength(bike.centreDistance)) {
    m_settings.setValue(QLatin1String(kCentreDistanceKey), bike.centreDistance);
  }
  answer(bike);
}

// Runs at each keystroke, so typing 114 passes through 1 and 11, and each that passes IsLinkCount
// is stored until the next replaces it. An empty field is a valid choice and removes the key, so
// that the next run starts with it empty too.
void ChainTab::linksChange() {
  const Bike bike = readBike();
  if (!bike.links) {
    m_settings.remove(QLatin1String(kLinksKey));
  } else if (core::IsLinkCount(*bike.links)) {
    m_settings.setValue(QLatin1String(kLinksKey), *bike.links);
  }
  answer(bike);
}

// The pitch is looked up by the text shown, not by the current index, because typing into an
// editable list can leave the index on the item picked before. By default findText matches the
// whole text exactly and returns -1 for anything else, which is then read as a number.
ChainTab::Bike ChainTab::readBike() const {
  const FieldText& io = m_inputs.io();
  // A list item names its chain; "25H (6,35 mm)" read as a number would be 25.
  const int item = m_pitch->findText(m_pitch->currentText());
  Bike bike{.pitch = item >= 0 ? analysis::kPitches[static_cast<std::size_t>(item)].millimetres
                               : io.read(m_pitch),
            .centreDistance = io.read(m_centreDistance),
            .links = std::nullopt};
  // Keeps "no chain typed" apart from a chain that reads as zero or as no number, which goes on to
  // the analysis as a value.
  if (!m_links->text().trimmed().isEmpty()) {
    bike.links = io.read(m_links);
  }
  return bike;
}

// A value that was never kept, or no longer reads as one the tab can use, leaves the field's
// default: the first chain of the list, and empty fields.
void ChainTab::restore() {
  const FieldText& io = m_inputs.io();
  const auto text = [&io](double value) { return io.format(value); };
  // The check is the one pitchChange() makes before storing, so what one accepts the other does
  // too.
  if (const std::optional<double> pitch = Stored(m_settings, kPitchKey, core::IsChainLength)) {
    const auto named = std::find_if(
        analysis::kPitches.begin(), analysis::kPitches.end(),
        [&pitch](const analysis::NamedPitch& chain) { return chain.millimetres == *pitch; });
    // The comparison is exact, as a pitch picked from the list was stored from this same array. A
    // typed pitch equal to a listed one therefore comes back under the list's name, and where
    // several names share a pitch, the first is chosen.
    if (named != analysis::kPitches.end()) {
      m_pitch->setCurrentIndex(static_cast<int>(named - analysis::kPitches.begin()));
    } else {
      // Sets the text without moving the current index, which is why readBike() goes by the text.
      m_pitch->setEditText(text(*pitch));
    }
  }
  if (const std::optional<double> distance =
          Stored(m_settings, kCentreDistanceKey, core::IsChainLength)) {
    m_centreDistance->setText(text(*distance));
  }
  // Without a usable stored count the field stays empty, which readBike() reports as no chain
  // typed.
  if (const std::optional<double> links = Stored(m_settings, kLinksKey, core::IsLinkCount)) {
    m_links->setText(text(*links));
  }
}

}  // namespace vorlix::ui
