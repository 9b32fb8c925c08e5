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

// Reads a track's points element by element: what a point holds is gathered while its elements
// are met, and handed to the assembler at its end tag.
class GpxReader {
 public:
  GpxReader(const QByteArray& bytes, std::optional<core::SpeedUnit> riderSpeedUnit)
      : m_xml(bytes),
        m_riderSpeedUnit(riderSpeedUnit),
        m_extensionMetresPerSecond(
            core::MetresPerSecondIn(riderSpeedUnit.value_or(core::SpeedUnit::MetresPerSecond))) {}

  RideLogRead read() {
    while (!m_xml.atEnd()) {
      const QXmlStreamReader::TokenType token = m_xml.readNext();
      if (token == QXmlStreamReader::EndElement) {
        if (!endElement()) {
          break;
        }
      } else if (token == QXmlStreamReader::StartElement) {
        if (std::optional<RideLogRead> refused = startElement()) {
          return *std::move(refused);
        }
      }
    }
    if (m_xml.hasError()) {
      return Refused(RideLogProblem::BadXml, m_xml.lineNumber());
    }
    return finish();
  }

 private:
  // Closes an element; false when the assembler refused the point it ends.
  bool endElement() {
    --m_depth;
    if (m_point && m_depth == m_extensionsDepth) {
      m_extensionsDepth = 0;
    }
    if (!m_point || m_depth != m_pointDepth) {
      return true;
    }
    std::optional<double> speed = m_point->speed;
    if (!speed && m_point->extensionSpeed) {
      speed = *m_point->extensionSpeed * m_extensionMetresPerSecond;
      m_usedExtensionSpeed = true;
    }
    if (speed && m_speedElement.isEmpty()) {
      m_speedElement = m_point->speed ? m_point->speedElement : m_point->extensionSpeedElement;
    }
    const bool added = !m_point->time || m_assembler.add(*m_point->time, speed, std::nullopt,
                                                         static_cast<std::size_t>(m_point->line),
                                                         m_point->timeText.toStdString());
    m_point.reset();
    return added;
  }

  // Opens an element, and reads it whole where it is a point's time or speed; the refusal of a
  // value that does not read.
  std::optional<RideLogRead> startElement() {
    const QStringView name = m_xml.name();
    if (!m_point) {
      if (name == u"trkpt") {
        m_point = Point{};
        m_point->line = m_xml.lineNumber();
        m_pointDepth = m_depth;
      }
      ++m_depth;
      return std::nullopt;
    }
    const bool child = m_depth == m_pointDepth + 1;
    if (child && name == u"time") {
      return readValue(RideLogChannel::Time, m_point->time, m_point->timeText, m_sawTime);
    }
    if (child && name == u"speed") {
      return readValue(RideLogChannel::Speed, m_point->speed, m_point->speedElement, m_sawSpeed);
    }
    if (m_extensionsDepth > 0 && !m_point->extensionSpeed &&
        name.compare(u"speed", Qt::CaseInsensitive) == 0) {
      return readValue(RideLogChannel::Speed, m_point->extensionSpeed,
                       m_point->extensionSpeedElement, m_sawSpeed);
    }
    if (child && name == u"extensions") {
      m_extensionsDepth = m_depth;
    }
    ++m_depth;
    return std::nullopt;
  }

  // Reads the element just opened, with its end tag, as a time or a number into `value`; `said`
  // takes the time as written, or the speed's element. A bad XML is left for read() to say.
  std::optional<RideLogRead> readValue(RideLogChannel channel, std::optional<double>& value,
                                       QString& said, bool& saw) {
    const qint64 line = m_xml.lineNumber();
    const QString element = m_xml.qualifiedName().toString();
    const QString text = m_xml.readElementText().trimmed();
    if (m_xml.hasError()) {
      return std::nullopt;
    }
    const std::string bytes = text.toStdString();
    value =
        channel == RideLogChannel::Time ? core::DateTimeSeconds(bytes) : core::CellNumber(bytes);
    if (!value) {
      return Refused(RideLogProblem::CellNotANumber, line, channel, element, text);
    }
    said = channel == RideLogChannel::Time ? text : element;
    saw = true;
    return std::nullopt;
  }

  RideLogRead finish() {
    core::RideLog columns;
    columns.layout = core::RideLogLayout::Gpx;
    columns.time = {.name = "time", .unit = {}, .source = {}, .index = 0};
    columns.timeForm = core::TimeForm::DateTime;
    columns.speedUnit = core::SpeedUnit::MetresPerSecond;
    columns.speedUnitSource = core::SpeedUnitSource::File;
    if (m_usedExtensionSpeed) {
      columns.speedUnit = m_riderSpeedUnit.value_or(core::SpeedUnit::MetresPerSecond);
      columns.speedUnitSource =
          m_riderSpeedUnit ? core::SpeedUnitSource::Rider : core::SpeedUnitSource::Assumed;
    }
    columns.speed = {.name = m_speedElement.toStdString(),
                     .unit = m_usedExtensionSpeed ? "" : "m/s",
                     .source = {},
                     .index = 0};
    RideLogRead read = m_assembler.finish(std::move(columns), 1);
    if (read.refusal.problem == RideLogProblem::TooShort && !m_sawTime) {
      return Refused(RideLogProblem::NoTimeColumn, 0);
    }
    if (read.refusal.problem == RideLogProblem::TooShort && !m_sawSpeed) {
      return Refused(RideLogProblem::NoSpeedColumn, 0);
    }
    return read;
  }

  QXmlStreamReader m_xml;
  std::optional<core::SpeedUnit> m_riderSpeedUnit;
  double m_extensionMetresPerSecond;
  core::RideLogAssembler m_assembler;
  std::optional<Point> m_point;
  int m_depth = 0;       // of the element being read
  int m_pointDepth = 0;  // of the <trkpt> being read
  int m_extensionsDepth = 0;
  bool m_sawTime = false;
  bool m_sawSpeed = false;  // of either kind, used or not
  bool m_usedExtensionSpeed = false;
  QString m_speedElement;  // the first used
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
  return GpxReader(bytes, riderSpeedUnit).read();
}

}  // namespace vorlix::storage
