#include "storage/ride_log_gpx.h"

#include <QXmlStreamReader>
#include <string>
#include <utility>

#include "core/ride_log_text.h"
#include "core/ride_log_time.h"

namespace vorlix::storage {
namespace {

using core::RideLogChannel;
using core::RideLogProblem;
using core::RideLogRead;

RideLogRead Refused(RideLogProblem problem, qint64 line, RideLogChannel channel = {},
                    const QString& element = {}, const QString& text = {}) {
  const std::string cell = text.toStdString();
  return {.log = std::nullopt,
          .refusal = core::RefusedAt(problem, static_cast<std::size_t>(line), channel,
                                     element.toStdString(), cell)};
}

// A point of the track, as its elements are met.
struct Point {
  qint64 line = 0;
  std::optional<double> time;
  std::optional<double> speed;           // GPX 1.0's, in m/s
  std::optional<double> extensionSpeed;  // in the extensions' unit
  QString timeText;
  QString speedElement;
  QString extensionSpeedElement;
};

}  // namespace

bool IsGpx(const QByteArray& bytes) {
  QByteArrayView view(bytes);
  if (view.startsWith("\xEF\xBB\xBF")) {
    view = view.sliced(3);
  }
  view = view.trimmed();
  return view.startsWith('<') && view.contains("<gpx");
}

RideLogRead ReadGpx(const QByteArray& bytes, std::optional<core::SpeedUnit> riderSpeedUnit) {
  const double extensionMetresPerSecond =
      core::MetresPerSecondIn(riderSpeedUnit.value_or(core::SpeedUnit::MetresPerSecond));
  QXmlStreamReader xml(bytes);
  core::RideLogAssembler assembler;
  std::optional<Point> point;
  int depth = 0;       // of the element being read
  int pointDepth = 0;  // of the <trkpt> being read
  int extensionsDepth = 0;
  bool sawTime = false;
  bool sawSpeed = false;  // of either kind, used or not
  bool usedExtensionSpeed = false;
  QString speedElement;  // the first used

  // The text of the element just opened, as a number or a time; the end tag is read with it.
  const auto readNumber =
      [&xml](RideLogChannel channel) -> std::pair<std::optional<double>, QString> {
    const QString text = xml.readElementText().trimmed();
    const std::string bytes = text.toStdString();
    if (channel == RideLogChannel::Time) {
      return {core::DateTimeSeconds(bytes), text};
    }
    return {core::CellNumber(bytes), text};
  };

  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      --depth;
      if (point && depth == extensionsDepth) {
        extensionsDepth = 0;
      }
      if (point && depth == pointDepth) {
        std::optional<double> speed = point->speed;
        if (!speed && point->extensionSpeed) {
          speed = *point->extensionSpeed * extensionMetresPerSecond;
          usedExtensionSpeed = true;
        }
        if (speed && speedElement.isEmpty()) {
          speedElement = point->speed ? point->speedElement : point->extensionSpeedElement;
        }
        if (point->time &&
            !assembler.add(*point->time, speed, std::nullopt, static_cast<std::size_t>(point->line),
                           point->timeText.toStdString())) {
          break;
        }
        point.reset();
      }
      continue;
    }
    if (token != QXmlStreamReader::StartElement) {
      continue;
    }
    const QStringView name = xml.name();
    if (!point) {
      if (name == u"trkpt") {
        point = Point{};
        point->line = xml.lineNumber();
        pointDepth = depth;
      }
      ++depth;
      continue;
    }
    const bool child = depth == pointDepth + 1;
    const bool inExtensions = extensionsDepth > 0;
    if (child && (name == u"time" || name == u"speed")) {
      const qint64 line = xml.lineNumber();
      const QString element = xml.qualifiedName().toString();
      const bool isTime = name == u"time";
      const auto [value, text] = readNumber(isTime ? RideLogChannel::Time : RideLogChannel::Speed);
      if (xml.hasError()) {
        break;
      }
      if (!value) {
        return Refused(RideLogProblem::CellNotANumber, line,
                       isTime ? RideLogChannel::Time : RideLogChannel::Speed, element, text);
      }
      if (isTime) {
        point->time = value;
        point->timeText = text;
        sawTime = true;
      } else {
        point->speed = value;
        point->speedElement = element;
        sawSpeed = true;
      }
      continue;
    }
    if (inExtensions && !point->extensionSpeed &&
        name.compare(u"speed", Qt::CaseInsensitive) == 0) {
      const qint64 line = xml.lineNumber();
      const QString element = xml.qualifiedName().toString();
      const auto [value, text] = readNumber(RideLogChannel::Speed);
      if (xml.hasError()) {
        break;
      }
      if (!value) {
        return Refused(RideLogProblem::CellNotANumber, line, RideLogChannel::Speed, element, text);
      }
      point->extensionSpeed = value;
      point->extensionSpeedElement = element;
      sawSpeed = true;
      continue;
    }
    if (child && name == u"extensions") {
      extensionsDepth = depth;
    }
    ++depth;
  }
  if (xml.hasError()) {
    return Refused(RideLogProblem::BadXml, xml.lineNumber());
  }

  core::RideLog columns;
  columns.layout = core::RideLogLayout::Gpx;
  columns.time = {.name = "time", .unit = {}, .source = {}, .index = 0};
  columns.timeForm = core::TimeForm::DateTime;
  columns.speedUnit = core::SpeedUnit::MetresPerSecond;
  columns.speedUnitSource = core::SpeedUnitSource::File;
  if (usedExtensionSpeed) {
    columns.speedUnit = riderSpeedUnit.value_or(core::SpeedUnit::MetresPerSecond);
    columns.speedUnitSource =
        riderSpeedUnit ? core::SpeedUnitSource::Rider : core::SpeedUnitSource::Assumed;
  }
  columns.speed = {.name = speedElement.toStdString(),
                   .unit = usedExtensionSpeed ? "" : "m/s",
                   .source = {},
                   .index = 0};
  RideLogRead read = assembler.finish(std::move(columns), 1);
  if (read.refusal.problem == RideLogProblem::TooShort && !sawTime) {
    return Refused(RideLogProblem::NoTimeColumn, 0);
  }
  if (read.refusal.problem == RideLogProblem::TooShort && !sawSpeed) {
    return Refused(RideLogProblem::NoSpeedColumn, 0);
  }
  return read;
}

}  // namespace vorlix::storage
