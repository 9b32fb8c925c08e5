#include "storage/setup_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>

#include "storage/storage_texts.h"
#include "storage/whole_file.h"

namespace vorlix::storage {
namespace {

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kSavedKey = "saved";
constexpr std::string_view kSeparatorKey = "decimalSeparator";

// "2025-06-01T14:03:22.000Z"; empty for a time outside the years 1 to 9999 once in UTC, which
// ISO 8601 cannot write.
QString SavedText(qint64 savedAt) {
  return QDateTime::fromMSecsSinceEpoch(savedAt, Qt::UTC).toString(Qt::ISODateWithMs);
}

SetupFileContents Problem(const QString& problem) {
  return {.setups = {}, .problem = problem};
}

// Most cuts end the document inside a string, an array or an object; any other error found at
// the end of the text is a cut too.
bool IsTruncation(const QJsonParseError& error, const QByteArray& json) {
  switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::TerminationByNumber:
      return true;
    default:
      return error.offset >= json.trimmed().size();
  }
}

// One text field of the setup at `number` (1 for the first), or why it has none.
QString ReadText(const QJsonObject& object, std::string_view key, int number, std::string& text) {
  const QJsonValue value = object.value(QString::fromUtf8(key));
  if (value.isUndefined()) {
    return QString::fromUtf8(texts::kSetupFieldMissing).arg(number).arg(QString::fromUtf8(key));
  }
  if (!value.isString()) {
    return QString::fromUtf8(texts::kSetupFieldNotText).arg(number).arg(QString::fromUtf8(key));
  }
  text = value.toString().toStdString();
  if (core::CharacterCount(text) > core::kMaxTextLength) {
    return QString::fromUtf8(texts::kSetupFieldTooLong).arg(number).arg(QString::fromUtf8(key));
  }
  return {};
}

QString ReadSetup(const QJsonValue& value, int number, core::Setup& setup) {
  if (!value.isObject()) {
    return QString::fromUtf8(texts::kSetupNotAnObject).arg(number);
  }
  const QJsonObject object = value.toObject();
  std::string saved;
  for (const auto& [key, text] : {std::pair{kNameKey, &setup.name}, std::pair{kSavedKey, &saved}}) {
    if (QString problem = ReadText(object, key, number, *text); !problem.isEmpty()) {
      return problem;
    }
  }
  for (const core::SetupField& field : core::kSetupFields) {
    if (QString problem = ReadText(object, field.key, number, setup.texts.*field.text);
        !problem.isEmpty()) {
      return problem;
    }
  }
  setup.name = QString::fromStdString(setup.name).trimmed().toStdString();
  if (!core::IsValidName(setup.name)) {
    return QString::fromUtf8(texts::kSetupBadName).arg(number);
  }
  const QDateTime savedAt = QDateTime::fromString(QString::fromStdString(saved), Qt::ISODateWithMs);
  if (!savedAt.isValid()) {
    return QString::fromUtf8(texts::kSetupBadDate).arg(number);
  }
  setup.savedAt = savedAt.toMSecsSinceEpoch();
  // A date given with its offset may fall outside the years that can be written once in UTC,
  // as the program writes its dates; such a setup could never be saved again.
  const QString written = SavedText(setup.savedAt);
  if (written.isEmpty() ||
      QDateTime::fromString(written, Qt::ISODateWithMs).toMSecsSinceEpoch() != setup.savedAt) {
    return QString::fromUtf8(texts::kSetupDateNotWritable)
        .arg(number)
        .arg(QString::fromStdString(saved));
  }
  // A file of the first format does not say how its numbers were typed.
  const QJsonValue separator = object.value(QString::fromUtf8(kSeparatorKey));
  if (separator.isUndefined()) {
    return {};
  }
  const QString text = separator.toString();
  if (!separator.isString() || (text != QStringLiteral(".") && text != QStringLiteral(","))) {
    return QString::fromUtf8(texts::kSetupBadSeparator).arg(number);
  }
  setup.decimalSeparator = text.front().toLatin1();
  return {};
}

}  // namespace

SetupFileContents ReadSetupFile(const QString& path, SetupSource source) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return Problem(QString::fromUtf8(texts::kFileMissing));
  }
  // Reading a pipe or a device could wait for ever or never end.
  if (!info.isFile()) {
    return Problem(QString::fromUtf8(texts::kNotAFile));
  }
  const bool shared = source == SetupSource::Shared;
  if (shared && info.size() > kMaxSharedFileBytes) {
    return Problem(QString::fromUtf8(texts::kFileTooLarge));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Problem(QString::fromUtf8(texts::kCannotOpen).arg(file.errorString()));
  }
  // The file may have grown since its size was read.
  const QByteArray json = shared ? file.read(kMaxSharedFileBytes + 1) : file.readAll();
  if (shared && json.size() > kMaxSharedFileBytes) {
    return Problem(QString::fromUtf8(texts::kFileTooLarge));
  }
  return ParseSetups(json, source);
}

SetupFileContents ParseSetups(const QByteArray& json, SetupSource source) {
  if (json.trimmed().isEmpty()) {
    return Problem(QString::fromUtf8(texts::kFileEmpty));
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) {
    return Problem(IsTruncation(error, json)
                       ? QString::fromUtf8(texts::kTruncated)
                       : QString::fromUtf8(texts::kNotJson).arg(error.offset));
  }
  if (!document.isObject()) {
    return Problem(QString::fromUtf8(texts::kNotAnObject));
  }
  const QJsonObject top = document.object();

  const QJsonValue version = top.value(QStringLiteral("version"));
  if (version.isUndefined()) {
    return Problem(QString::fromUtf8(texts::kMissingField).arg(QStringLiteral("version")));
  }
  const double number = version.toDouble();
  if (!version.isDouble() || number != std::floor(number)) {
    return Problem(QString::fromUtf8(texts::kVersionNotInteger));
  }
  if (number > kSetupFormatVersion) {
    return Problem(QString::fromUtf8(texts::kNewerVersion).arg(number).arg(kSetupFormatVersion));
  }
  if (number < kSetupFormatVersion) {
    return Problem(QString::fromUtf8(texts::kUnknownVersion).arg(number));
  }

  const QJsonValue list = top.value(QStringLiteral("setups"));
  if (list.isUndefined()) {
    return Problem(QString::fromUtf8(texts::kMissingField).arg(QStringLiteral("setups")));
  }
  if (!list.isArray()) {
    return Problem(QString::fromUtf8(texts::kNotAList));
  }
  const QJsonArray setups = list.toArray();
  if (source == SetupSource::Shared && setups.size() > kMaxSharedSetups) {
    return Problem(QString::fromUtf8(texts::kTooManySetups).arg(setups.size()));
  }
  if (source == SetupSource::Shared && setups.isEmpty()) {
    return Problem(QString::fromUtf8(texts::kNoSetups));
  }
  SetupFileContents contents;
  contents.setups.resize(static_cast<std::size_t>(setups.size()));
  for (qsizetype i = 0; i < setups.size(); ++i) {
    const QString problem =
        ReadSetup(setups[i], static_cast<int>(i + 1), contents.setups[static_cast<std::size_t>(i)]);
    if (!problem.isEmpty()) {
      return Problem(problem);
    }
  }
  return contents;
}

QByteArray SetupsJson(const std::vector<core::Setup>& setups) {
  QJsonArray list;
  for (const core::Setup& setup : setups) {
    QJsonObject object;
    object.insert(QString::fromUtf8(kNameKey), QString::fromStdString(setup.name));
    object.insert(QString::fromUtf8(kSavedKey), SavedText(setup.savedAt));
    for (const core::SetupField& field : core::kSetupFields) {
      object.insert(QString::fromUtf8(field.key), QString::fromStdString(setup.texts.*field.text));
    }
    if (setup.decimalSeparator) {
      object.insert(QString::fromUtf8(kSeparatorKey),
                    QString(QLatin1Char(*setup.decimalSeparator)));
    }
    list.append(object);
  }
  QJsonObject top;
  top.insert(QStringLiteral("version"), kSetupFormatVersion);
  top.insert(QStringLiteral("setups"), list);
  return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

namespace {

// Why the program could not read back as they are the setups that `json` writes, or nothing.
QString ReadBackProblem(const QByteArray& json, const std::vector<core::Setup>& setups) {
  const SetupFileContents again = ParseSetups(json, SetupSource::Store);
  if (!again.problem.isEmpty()) {
    return again.problem;
  }
  if (again.setups != setups) {
    return QString::fromUtf8(texts::kWouldReadOtherwise);
  }
  return {};
}

}  // namespace

QString WriteSetupFile(const QString& path, const std::vector<core::Setup>& setups) {
  const QByteArray json = SetupsJson(setups);
  // What this program could not read back as it is would lose the setups at the next start.
  if (QString problem = ReadBackProblem(json, setups); !problem.isEmpty()) {
    return QString::fromUtf8(texts::kWouldNotRead).arg(problem);
  }
  return WriteWholeFile(path, json);
}

QString UnwritableSetupProblem(const core::Setup& setup) {
  return ReadBackProblem(SetupsJson({setup}), {setup});
}

std::string FoldedName(std::string_view name) {
  return QString::fromUtf8(name).toCaseFolded().toStdString();
}

}  // namespace vorlix::storage
