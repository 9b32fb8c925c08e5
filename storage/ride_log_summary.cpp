/*
 * Builds one French paragraph from a log already read, as a list of sentences joined by spaces at
 * the end. Two sentences are there for any log, one for the file and its figures and one for its
 * columns; the others depend on where the units came from and on whether there is an engine speed.
 * Column words each column with its unit, which its callers choose first, because the file may not
 * give one.
 */
#include "storage/ride_log_summary.h"

#include <QStringList>
#include <string_view>

#include "core/readable_number.h"
#include "storage/ride_log_texts.h"

namespace vorlix::storage {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text);
}

// GenericCsv leaves the switch for the last return, which also names any value without a case.
std::string_view LayoutName(core::RideLogLayout layout) {
  switch (layout) {
    case core::RideLogLayout::GenericCsv:
      break;
    case core::RideLogLayout::AimCsv:
      return texts::kLayoutAimCsv;
    case core::RideLogLayout::RaceChronoCsv:
      return texts::kLayoutRaceChronoCsv;
    case core::RideLogLayout::HarrysLapTimer:
      return texts::kLayoutHarrysLapTimer;
    case core::RideLogLayout::TrackAddict:
      return texts::kLayoutTrackAddict;
    case core::RideLogLayout::RaceBox:
      return texts::kLayoutRaceBox;
    case core::RideLogLayout::Dragy:
      return texts::kLayoutDragy;
    case core::RideLogLayout::Gpx:
      return texts::kLayoutGpx;
  }
  return texts::kLayoutGenericCsv;
}

std::string_view UnitName(core::SpeedUnit unit) {
  switch (unit) {
    case core::SpeedUnit::KilometresPerHour:
      break;
    case core::SpeedUnit::MilesPerHour:
      return texts::kMilesPerHour;
    case core::SpeedUnit::MetresPerSecond:
      return texts::kMetresPerSecond;
  }
  return texts::kKilometresPerHour;
}

// The unit is passed in rather than read from the column, so that a unit the file leaves out can
// be filled in. "Speed" with "km/h" and source "GPS" gives "« Speed » (km/h, source GPS)"; with an
// empty unit the source is left out too.
QString Column(const core::RideLogColumn& column, const QString& unit) {
  const QString name = QString::fromStdString(column.name);
  if (unit.isEmpty()) {
    return Text(texts::kRideLogColumn).arg(name);
  }
  if (column.source.empty()) {
    return Text(texts::kRideLogColumnUnit).arg(name, unit);
  }
  return Text(texts::kRideLogColumnSource).arg(name, unit, QString::fromStdString(column.source));
}

// The file's own unit comes first. A clock time or a date has none to show, and the empty result
// makes Column write the name alone.
QString TimeUnit(const core::RideLog& log) {
  if (!log.time.unit.empty()) {
    return QString::fromStdString(log.time.unit);
  }
  switch (log.timeForm) {
    case core::TimeForm::Seconds:
      return QStringLiteral("s");
    case core::TimeForm::Milliseconds:
      return QStringLiteral("ms");
    case core::TimeForm::ClockTime:
    case core::TimeForm::DateTime:
      break;
  }
  return {};
}

}  // namespace

QString RideLogSummary(const core::RideLog& log, const QString& fileName, char decimalSeparator) {
  const auto number = [decimalSeparator](double value, int decimals) {
    return QString::fromStdString(core::FormatReadable(value, decimals, decimalSeparator));
  };
  QStringList sentences;
  // The five values go in through one arg call, so a file name that holds "%2" is shown as it is.
  // The sample count becomes a double only to be formatted like the other numbers, with no
  // decimals.
  sentences << Text(texts::kRideLogSummary)
                   .arg(fileName, Text(LayoutName(log.layout)), number(log.duration, 1),
                        number(static_cast<double>(log.samples.size()), 0), number(log.rate(), 1));

  QString time = Column(log.time, TimeUnit(log));
  // `time` is already worded by Column, so a lap column "Lap" gives "« Time » (s) repris à chaque
  // tour de « Lap »".
  if (log.lap) {
    time = Text(texts::kRideLogLaps).arg(time, QString::fromStdString(log.lap->name));
  }
  // The file's own spelling of the unit is shown only when the unit was taken from the file. A GPX
  // speed found in the extensions has an empty unit and is Rider or Assumed, so it shows the name
  // of the unit it was converted from.
  const QString speedUnit =
      log.speedUnitSource == core::SpeedUnitSource::File && !log.speed.unit.empty()
          ? QString::fromStdString(log.speed.unit)
          : Text(UnitName(log.speedUnit));
  const QString speed = Column(log.speed, speedUnit);
  if (log.engineSpeed) {
    const QString unit = log.engineSpeed->unit.empty()
                             ? QStringLiteral("tr/min")
                             : QString::fromStdString(log.engineSpeed->unit);
    sentences << Text(texts::kRideLogColumns).arg(time, speed, Column(*log.engineSpeed, unit));
  } else {
    sentences << Text(texts::kRideLogColumnsNoEngine).arg(time, speed);
  }

  // A unit the file gives needs no sentence of its own, the columns sentence having shown it.
  if (log.speedUnitSource == core::SpeedUnitSource::Rider) {
    sentences << Text(texts::kSpeedUnitRider).arg(Text(UnitName(log.speedUnit)));
  } else if (log.speedUnitSource == core::SpeedUnitSource::Assumed) {
    sentences << Text(texts::kSpeedUnitAssumed).arg(Text(UnitName(log.speedUnit)));
  }
  if (log.timeUnitAssumed) {
    sentences << Text(log.timeForm == core::TimeForm::Milliseconds ? texts::kTimeInMsAssumed
                                                                   : texts::kTimeInSecondsAssumed);
  }
  if (!log.hasEngineSpeed()) {
    sentences << Text(texts::kRideLogNoEngineSpeed);
  }
  return sentences.join(QLatin1Char(' '));
}

}  // namespace vorlix::storage
