/*
 * Compares how one chain fits the gearing of two configurations: the links each needs, the centre
 * distance that results and how far the wheel moves. The pitch, centre distance and links come
 * from the tab's fields and are shared by both configurations, while the gears come from the main
 * window. A field's handler reads them all into a Bike, keeps or removes its own value in m_kept,
 * then passes the same Bike to answer; refresh does this without touching m_kept. At construction
 * restore puts the kept values back, which needs the pitch list already filled.
 */
#include "ui/analysis_window/chain/chain_tab.h"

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
#include <string_view>

#include "core/chain.h"
#include "core/readable_number.h"
#include "ui/analysis_window/chain/chain_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/configuration_results.h"
#include "ui/analysis_window/tab_kit/problem_text.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {
namespace {

// The results' columns.
enum Column { kTheoreticalLinks, kLinksToFit, kCentreDistance, kWheelMove, kColumns };
// In the order of Column, which also indexes the texts of a row: a column moved in one must be
// moved in the other.
constexpr std::array<std::string_view, kColumns> kHeaders = {
    analysis::kTheoreticalLinksColumn, analysis::kLinksToFitColumn, analysis::kCentreDistanceColumn,
    analysis::kWheelMoveColumn};

}  // namespace

ChainTab::ChainTab(const ConfigurationReader& inputs, QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_pitch(new QComboBox(this)),
      m_centreDistance(NumberField(QStringLiteral("ChainCentreDistance"), QString(), this)),
      m_links(NumberField(QStringLiteral("ChainLinks"), QString(), this)),
      m_hint(WrappedLabel(QStringLiteral("ChainHint"), QString(), this)),
      m_message(Message(QStringLiteral("ChainMessage"), this)) {
  buildPitch();
  buildResults();
  layOut();
  // Before the handlers are connected: what was kept is shown, not written again.
  restore();
  connectHandlers();
}

// Items are added in the order of kPitches, so an item's index is also its index there. Both
// readBike and restore count on this.
void ChainTab::buildPitch() {
  m_pitch->setObjectName(QStringLiteral("ChainPitch"));
  m_pitch->setEditable(true);
  for (const analysis::NamedPitch& pitch : analysis::kPitches) {
    m_pitch->addItem(Text(pitch.name));
  }
  // A pitch typed is read as typed: neither completed into a list item nor added to the list.
  m_pitch->setCompleter(nullptr);
  // Also keeps the list as long as kPitches: an item added by pressing Enter would have an index
  // past the end of that array.
  m_pitch->setInsertPolicy(QComboBox::NoInsert);
  m_pitch->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_pitch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChainTab::buildResults() {
  m_results = ConfigurationResults(QStringLiteral("ChainResults"), analysis::kChainResultsName,
                                   kHeaders, {}, this);
  m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Two rows: the table is as tall as they are, and the tab's free space goes below it.
  m_results->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  m_results->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void ChainTab::layOut() {
  auto* fields = new QFormLayout;
  fields->addRow(Text(analysis::kPitchLabel), m_pitch);
  fields->addRow(Text(analysis::kCentreDistanceLabel), m_centreDistance);
  fields->addRow(Text(analysis::kLinksLabel), m_links);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WrappedLabel(QStringLiteral("ChainHelp"), Text(analysis::kChainHelp), this));
  layout->addLayout(fields);
  layout->addWidget(m_hint);
  layout->addWidget(m_message);
  layout->addWidget(m_results);
  layout->addStretch();
}

void ChainTab::connectHandlers() {
  // Sent both when an item is picked and when text is typed, so one handler serves the two.
  connect(m_pitch, &QComboBox::currentTextChanged, this, &ChainTab::pitchChange);
  connect(m_centreDistance, &QLineEdit::textChanged, this, &ChainTab::centreDistanceChange);
  connect(m_links, &QLineEdit::textChanged, this, &ChainTab::linksChange);
}

void ChainTab::refresh() {
  answer(readBike());
}

// Takes the reading instead of making its own, so that the value a handler kept and the one
// analysed are the same.
void ChainTab::answer(const Bike& bike) {
  const core::ChainAnalysis chain = core::AnalyseChain(
      bike.pitch, bike.centreDistance, bike.links, m_inputs.read(1).Gear, m_inputs.read(2).Gear);
  const FieldText& io = m_inputs.io();
  const auto fixed = [&io](core::Quantity value, int decimals) {
    return io.readable(value.value(), decimals);
  };
  sayProblem(chain, bike);
  const auto length = [&fixed](core::Quantity value) {
    return QString::fromUtf8(analysis::kMillimetres).arg(fixed(value, core::kLengthDecimals));
  };

  // Rows count from 0 and configurations from 1, hence row + 1 below. On a problem the row is
  // still passed on, with four empty texts, so no figure is shown beside a refusal.
  for (int row = 0; row < 2; ++row) {
    QStringList texts(kColumns);
    if (chain.problem == core::ChainProblem::None) {
      const core::ChainFit& fit = chain.fits[static_cast<std::size_t>(row)];
      texts[kTheoreticalLinks] = fixed(fit.theoreticalLinks, core::kLinksDecimals);
      texts[kLinksToFit] = fixed(fit.linksToFit, 0);
      // An absent distance means that the chain cannot go round the sprockets of this
      // configuration, which is said in the cell while the other figures still stand.
      texts[kCentreDistance] = fit.centreDistance ? length(*fit.centreDistance)
                                                  : QString::fromUtf8(analysis::kChainTooShort);
    }
    // The move belongs to the second configuration, so the first row's cell stays empty, as does
    // the second's when there is no move to give.
    if (row == 1 && chain.problem == core::ChainProblem::None && chain.wheelMove) {
      const double move = chain.wheelMove->value();
      // The words say which way; the number says how far, with no sign to say it again.
      const QString distance = fixed(std::fabs(move), core::kLengthDecimals);
      // The direction comes from MoveDirection and not from the sign here, so a move it counts as
      // None is shown as a plain zero length with no direction.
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
    ShowConfigurationRow(m_results, row + 1, texts);
  }
}

// Starts from the core's own wording and replaces it where the typed text explains more: the core
// sees only a number, while the field shows whether it was empty or held no number at all.
void ChainTab::sayProblem(const core::ChainAnalysis& chain, const Bike& bike) {
  const FieldText& io = m_inputs.io();
  const auto empty = [](const QString& text) { return text.trimmed().isEmpty(); };
  const auto noNumber = [&io](const QString& text) { return !io.number(text).has_value(); };
  QString message = QString::fromStdString(core::ChainRefusalText(chain));
  QString hint;
  const QString pitch = m_pitch->currentText();
  const QString centreDistance = m_centreDistance->text();
  switch (chain.problem) {
    case core::ChainProblem::None:
      // The analysis succeeded, so the results stay in the table; the message only warns that the
      // links typed do not go with the centre distance typed for configuration 1.
      if (!chain.linksFitConfiguration1) {
        message =
            QString::fromUtf8(analysis::kLinksDoNotFit)
                .arg(io.readable(bike.centreDistance, core::kLengthDecimals),
                     io.readable(chain.fits[0].theoreticalLinks.value(), core::kLinksDecimals),
                     io.format(chain.links));
      }
      break;
    case core::ChainProblem::PitchNotPositive:
      hint = empty(pitch) ? Text(analysis::kPitchHint) : QString();
      message = noNumber(pitch) ? Text(analysis::kPitchNotANumber) : message;
      break;
    case core::ChainProblem::CentreDistanceNotPositive:
      hint = empty(centreDistance) ? Text(analysis::kCentreDistanceHint) : QString();
      message = noNumber(centreDistance) ? Text(analysis::kCentreDistanceNotANumber) : message;
      break;
    case core::ChainProblem::LinksNotWhole:
      // There is no hint here because an empty field is not a problem: readBike passes it on as no
      // links.
      message = noNumber(m_links->text()) ? Text(analysis::kLinksNotANumber) : message;
      break;
    // The core's text is kept as it is. The cases are listed without a default, so a compiler can
    // warn when a new problem is not handled.
    case core::ChainProblem::PinionNotWhole:
    case core::ChainProblem::CrownNotWhole:
    case core::ChainProblem::SprocketsOverlap:
    case core::ChainProblem::OutOfRange:
      break;
  }
  ShowMessageOrHint(m_message, m_hint, message, hint);
}

void ChainTab::pitchChange() {
  const Bike bike = readBike();
  // A value that fails the test, such as one half typed, leaves the last usable pitch kept. An
  // emptied field does too: unlike the two other fields, the pitch is not removed.
  if (core::kPitchField.keep(bike.pitch)) {
    m_kept.setNumber(core::kPitchField.key, bike.pitch);
  }
  answer(bike);
}

void ChainTab::centreDistanceChange() {
  const Bike bike = readBike();
  // Emptying the field is a choice to remember, so the kept value goes and the field will come
  // back empty. A text that cannot be used changes nothing in what is kept.
  if (m_centreDistance->text().trimmed().isEmpty()) {
    m_kept.remove(core::kCentreDistanceField.key);
  } else if (core::kCentreDistanceField.keep(bike.centreDistance)) {
    m_kept.setNumber(core::kCentreDistanceField.key, bike.centreDistance);
  }
  answer(bike);
}

void ChainTab::linksChange() {
  const Bike bike = readBike();
  // Absent exactly when the field is blank, by readBike's rule, so a text that is no number goes
  // to the second test and does not remove the kept links.
  if (!bike.links) {
    m_kept.remove(core::kLinksField.key);
  } else if (core::kLinksField.keep(*bike.links)) {
    m_kept.setNumber(core::kLinksField.key, *bike.links);
  }
  answer(bike);
}

ChainTab::Bike ChainTab::readBike() const {
  const FieldText& io = m_inputs.io();
  // A list item names its chain; "25H (6,35 mm)" read as a number would be 25.
  const int item = m_pitch->findText(m_pitch->currentText());
  // The item is looked up by its text because, in an editable box, the current index may still be
  // that of the item picked before the typing. With "6,35" typed, no item has that text, findText
  // gives -1 and the number is read from the field.
  Bike bike{.pitch = item >= 0 ? analysis::kPitches[static_cast<std::size_t>(item)].millimetres
                               : io.read(m_pitch),
            .centreDistance = io.read(m_centreDistance),
            .links = std::nullopt};
  // A blank field means that no links were given, and must not become a number. Any other text is
  // read, even if it holds none, so that the analysis can refuse it.
  if (!m_links->text().trimmed().isEmpty()) {
    bike.links = io.read(m_links);
  }
  return bike;
}

// A value that was never kept, or no longer reads as one the tab can use, leaves the field's
// default: the first chain of the list, and empty fields.
void ChainTab::restore() {
  const FieldText& io = m_inputs.io();
  if (const std::optional<double> pitch =
          m_kept.number(core::kPitchField.key, core::kPitchField.keep)) {
    // Compared exactly, so the name is chosen only for the very number in the list. Since just the
    // number is kept, a pitch typed as a bare number equal to a listed one comes back under that
    // chain's name.
    const auto named = std::find_if(
        analysis::kPitches.begin(), analysis::kPitches.end(),
        [&pitch](const analysis::NamedPitch& chain) { return chain.millimetres == *pitch; });
    if (named != analysis::kPitches.end()) {
      m_pitch->setCurrentIndex(static_cast<int>(named - analysis::kPitches.begin()));
    } else {
      // Changes the text alone, without adding an item, so readBike will read it as a typed
      // number.
      m_pitch->setEditText(io.format(*pitch));
    }
  }
  // Each value is restored by itself: one that is absent or refused does not stop the others.
  if (const std::optional<double> distance =
          m_kept.number(core::kCentreDistanceField.key, core::kCentreDistanceField.keep)) {
    m_centreDistance->setText(io.format(*distance));
  }
  if (const std::optional<double> links =
          m_kept.number(core::kLinksField.key, core::kLinksField.keep)) {
    m_links->setText(io.format(*links));
  }
}

}  // namespace vorlix::ui
