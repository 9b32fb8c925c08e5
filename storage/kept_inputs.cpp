/*
 * Stores the rider's values in one QSettings object and reads them back, each under its key.
 * Numbers go in as doubles and texts as they are, while a curve is flattened into a single text
 * that core::ReadCurveText parses on the way back. A number or a curve that is absent or does not
 * read comes back as nullopt, and an absent text as an empty one.
 */
#include "storage/kept_inputs.h"

#include <QStringList>

#include "core/curve_text.h"
#include "core/number_text.h"

namespace vorlix::storage {
namespace {

constexpr auto kOrganisation = "Vorlix";
constexpr auto kApplication = "Vorlix";
// A curve is kept as a text the import reads, a point a line, whatever the locale: the period
// as the decimal separator and a semicolon between the engine speed and the power.
constexpr char kKeptSeparator = '.';

QString Key(std::string_view key) {
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

KeptInputs::KeptInputs() : m_settings(QLatin1String(kOrganisation), QLatin1String(kApplication)) {}

std::optional<double> KeptInputs::number(std::string_view key) const {
  bool isNumber = false;
  // An absent key gives an invalid QVariant, which leaves isNumber false, so a kept 0 is told
  // apart from nothing kept.
  const double value = m_settings.value(Key(key)).toDouble(&isNumber);
  return isNumber ? std::optional(value) : std::nullopt;
}

void KeptInputs::setNumber(std::string_view key, double value) {
  m_settings.setValue(Key(key), value);
}

QString KeptInputs::text(std::string_view key) const {
  return m_settings.value(Key(key)).toString();
}

void KeptInputs::setText(std::string_view key, const QString& text) {
  m_settings.setValue(Key(key), text);
}

void KeptInputs::remove(std::string_view key) {
  m_settings.remove(Key(key));
}

std::optional<std::vector<core::PowerPoint>> KeptInputs::curve(std::string_view key) const {
  const QByteArray kept = m_settings.value(Key(key)).toString().toUtf8();
  // An absent key and a curve kept with no points both give an empty text here, and so the same
  // nullopt.
  if (kept.isEmpty()) {
    return std::nullopt;
  }
  // The view borrows the bytes of `kept`, which has to outlive this call.
  core::CurveText read = core::ReadCurveText(
      std::string_view(kept.constData(), static_cast<std::size_t>(kept.size())), kKeptSeparator);
  if (read.problem != core::CurveTextProblem::None) {
    return std::nullopt;
  }
  return std::move(read.points);
}

void KeptInputs::setCurve(std::string_view key, std::span<const core::PowerPoint> points) {
  QStringList lines;
  for (const core::PowerPoint& point : points) {
    lines << QString::fromStdString(core::FormatNumber(point.engineSpeed, kKeptSeparator) + ";" +
                                    core::FormatNumber(point.power, kKeptSeparator));
  }
  m_settings.setValue(Key(key), lines.join(QLatin1Char('\n')));
}

}  // namespace vorlix::storage
