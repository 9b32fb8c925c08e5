#include "storage/setup_file.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "storage/bounded_file.h"
#include "storage/setup_store.h"
#include "storage/storage_texts.h"
#include "storage/whole_file.h"

namespace vorlix::storage {
namespace {

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kSavedKey = "saved";
constexpr std::string_view kSeparatorKey = "decimalSeparator";

// Whether SavedText writes a time: one of the years 1 to 9999 once in UTC, which ISO 8601
// writes and Qt reads back.
bool IsWritableTime(qint64 savedAt) {
  static const qint64 first = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
  static const qint64 last =
      QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
  return savedAt >= first && savedAt <= last;
}

// "2025-06-01T14:03:22.000Z", as Qt::ISODateWithMs writes it in UTC, at a fraction of its cost
// for a long list; empty for a time IsWritableTime refuses.
std::string SavedText(qint64 savedAt) {
  if (!IsWritableTime(savedAt)) {
    return {};
  }
  using namespace std::chrono;
  const sys_time<milliseconds> time{milliseconds(savedAt)};
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  std::array<char, 32> text{};
  const int length = std::snprintf(
      text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ",
      static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
      static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
      static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
      static_cast<int>(clock.subseconds().count()));
  return std::string(text.data(), static_cast<std::size_t>(length));
}

// A text as a JSON string: quoted, with the characters JSON does not take as they are escaped.
// The rest of the UTF-8 goes as it is, in runs.
void AppendJsonString(QByteArray& json, std::string_view text) {
  json += '"';
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') {
      continue;
    }
    json.append(text.data() + run, static_cast<qsizetype>(i - run));
    run = i + 1;
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else {
      json += "\\u00";
      json += "0123456789abcdef"[c >> 4];
      json += "0123456789abcdef"[c & 0xF];
    }
  }
  json.append(text.data() + run, static_cast<qsizetype>(text.size() - run));
  json += '"';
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
  const QJsonValue value =
      object.value(QLatin1String(key.data(), static_cast<qsizetype>(key.size())));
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

QString ReadSetup(const QJsonValue& value, int number, SetupSource source, core::Setup& setup) {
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
  const QString name = QString::fromStdString(setup.name).trimmed();
  setup.name = name.toStdString();
  // The program's own file keeps what earlier versions let in; what comes from elsewhere shows
  // what it is.
  const NameRefusal refusal =
      RefuseName(name, source == SetupSource::Shared ? NameOrigin::Shared : NameOrigin::Own);
  if (refusal.reason == NameRefusal::Reason::Length) {
    return QString::fromUtf8(texts::kSetupBadName).arg(number);
  }
  if (refusal.reason == NameRefusal::Reason::Hides) {
    return QString::fromUtf8(texts::kSetupNameHides).arg(number).arg(refusal.hides);
  }
  const QDateTime savedAt = QDateTime::fromString(QString::fromStdString(saved), Qt::ISODateWithMs);
  if (!savedAt.isValid()) {
    return QString::fromUtf8(texts::kSetupBadDate).arg(number);
  }
  setup.savedAt = savedAt.toMSecsSinceEpoch();
  // A date given with its offset may fall outside the years that can be written once in UTC,
  // as the program writes its dates; such a setup could never be saved again.
  if (!IsWritableTime(setup.savedAt)) {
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

// What a file of setups holds, or what is wrong with it, and whether that is that it is no such
// file at all: not JSON, or JSON of something else (no format "version").
struct Parsed {
  SetupFileContents contents;
  bool otherKind = false;
};

Parsed OtherKind(const QString& problem) {
  return {.contents = Problem(problem), .otherKind = true};
}

Parsed Parse(const QByteArray& json, SetupSource source) {
  if (json.trimmed().isEmpty()) {
    return {.contents = Problem(QString::fromUtf8(texts::kFileEmpty))};
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) {
    return OtherKind(IsTruncation(error, json)
                         ? QString::fromUtf8(texts::kTruncated)
                         : QString::fromUtf8(texts::kNotJson).arg(error.offset));
  }
  if (!document.isObject()) {
    return OtherKind(QString::fromUtf8(texts::kNotAnObject));
  }
  const QJsonObject top = document.object();

  const QJsonValue version = top.value(QStringLiteral("version"));
  if (version.isUndefined()) {
    return OtherKind(QString::fromUtf8(texts::kMissingField).arg(QStringLiteral("version")));
  }
  const auto refused = [](const QString& text) { return Parsed{.contents = Problem(text)}; };
  const double number = version.toDouble();
  if (!version.isDouble() || number != std::floor(number)) {
    return refused(QString::fromUtf8(texts::kVersionNotInteger));
  }
  if (number > kSetupFormatVersion) {
    return refused(QString::fromUtf8(texts::kNewerVersion).arg(number).arg(kSetupFormatVersion));
  }
  if (number < kSetupFormatVersion) {
    return refused(QString::fromUtf8(texts::kUnknownVersion).arg(number));
  }

  const QJsonValue list = top.value(QStringLiteral("setups"));
  if (list.isUndefined()) {
    return refused(QString::fromUtf8(texts::kMissingField).arg(QStringLiteral("setups")));
  }
  if (!list.isArray()) {
    return refused(QString::fromUtf8(texts::kNotAList));
  }
  const QJsonArray setups = list.toArray();
  if (source == SetupSource::Shared && setups.size() > kMaxSharedSetups) {
    return refused(QString::fromUtf8(texts::kTooManySetups).arg(setups.size()));
  }
  if (source == SetupSource::Shared && setups.isEmpty()) {
    return refused(QString::fromUtf8(texts::kNoSetups));
  }
  SetupFileContents contents;
  contents.setups.resize(static_cast<std::size_t>(setups.size()));
  for (qsizetype i = 0; i < setups.size(); ++i) {
    const QString problem = ReadSetup(setups[i], static_cast<int>(i + 1), source,
                                      contents.setups[static_cast<std::size_t>(i)]);
    if (!problem.isEmpty()) {
      return refused(problem);
    }
  }
  return {.contents = std::move(contents)};
}

}  // namespace

SetupFileContents ReadSetupFile(const QString& path, SetupSource source) {
  const FileBytes file =
      ReadBoundedFile(path, source == SetupSource::Shared ? FileOrigin::Foreign : FileOrigin::Own);
  if (!file.problem.isEmpty()) {
    return Problem(file.problem);
  }
  Parsed parsed = Parse(file.bytes, source);
  // A table or a text opened by mistake is said to be one; a .vorlix file is one of setups, and
  // what is wrong in it is said.
  if (parsed.otherKind && source == SetupSource::Shared &&
      !path.endsWith(QStringLiteral(".vorlix"), Qt::CaseInsensitive)) {
    return Problem(QString::fromUtf8(texts::kNotASetupFile));
  }
  return std::move(parsed.contents);
}

SetupFileContents ParseSetups(const QByteArray& json, SetupSource source) {
  return Parse(json, source).contents;
}

QByteArray SetupsJson(const std::vector<core::Setup>& setups) {
  // Written by hand, in the order the format lists its keys: QJsonObject would sort them, and
  // building one per setup costs more than all the rest of a save of a long list.
  QByteArray json;
  json.reserve(static_cast<qsizetype>(setups.size()) * 320 + 64);
  json += "{\n    \"version\": " + QByteArray::number(kSetupFormatVersion) + ",\n    \"setups\": [";
  const auto member = [&json](std::string_view key, std::string_view text, bool last = false) {
    json += "            \"";
    json.append(key.data(), static_cast<qsizetype>(key.size()));
    json += "\": ";
    AppendJsonString(json, text);
    json += last ? "\n" : ",\n";
  };
  for (std::size_t i = 0; i < setups.size(); ++i) {
    const core::Setup& setup = setups[i];
    json += i == 0 ? "\n        {\n" : ",\n        {\n";
    member(kNameKey, setup.name);
    member(kSavedKey, SavedText(setup.savedAt));
    for (const core::SetupField& field : core::kSetupFields) {
      member(field.key, setup.texts.*field.text,
             !setup.decimalSeparator && &field == &core::kSetupFields.back());
    }
    if (setup.decimalSeparator) {
      member(kSeparatorKey, std::string_view(&*setup.decimalSeparator, 1), true);
    }
    json += "        }";
  }
  json += setups.empty() ? "]\n}\n" : "\n    ]\n}\n";
  return json;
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

namespace {

// What a character hides of a name, in French, or nothing: controls, formatting characters,
// line breaks, and letters and marks that show nothing (fillers, selectors and joiners that hide
// between two characters).
std::string_view Hidden(char32_t character, QChar::Category category) {
  switch (category) {
    case QChar::Other_Control:
      return texts::kControlCharacter;
    case QChar::Other_Format:
      return texts::kFormatCharacter;
    case QChar::Separator_Line:
      return texts::kLineSeparator;
    case QChar::Separator_Paragraph:
      return texts::kParagraphSeparator;
    default:
      return core::IsDefaultIgnorable(character) ? texts::kInvisibleCharacter : std::string_view();
  }
}

// Letters, digits, punctuation and symbols show; blanks and marks alone do not, nor the blank
// Braille pattern, a symbol that shows as a space.
bool Shows(char32_t character, QChar::Category category) {
  constexpr char32_t kBlankBraillePattern = 0x2800;
  switch (category) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
      return character != kBlankBraillePattern;
    default:
      return false;
  }
}

}  // namespace

QString NameProblem(const QString& name) {
  bool visible = false;
  for (const char32_t character : name.toUcs4()) {
    const QChar::Category category = QChar::category(character);
    if (const std::string_view hidden = Hidden(character, category); !hidden.empty()) {
      return QString::fromUtf8(texts::kNameHolds)
          .arg(QString::fromUtf8(hidden),
               QStringLiteral("%1")
                   .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                   .toUpper());
    }
    visible = visible || Shows(character, category);
  }
  return visible ? QString() : QString::fromUtf8(texts::kNothingVisible);
}

NameRefusal RefuseName(const QString& trimmed, NameOrigin origin) {
  if (!core::IsValidName(trimmed.toStdString())) {
    return {.reason = NameRefusal::Reason::Length, .hides = {}};
  }
  if (origin != NameOrigin::Own) {
    if (QString hides = NameProblem(trimmed); !hides.isEmpty()) {
      return {.reason = NameRefusal::Reason::Hides, .hides = std::move(hides)};
    }
  }
  if (origin == NameOrigin::Typed && IsLastSessionName(trimmed)) {
    return {.reason = NameRefusal::Reason::LastSession, .hides = {}};
  }
  return {};
}

std::string FoldedName(std::string_view name) {
  return QString::fromUtf8(name).toCaseFolded().toStdString();
}

}  // namespace vorlix::storage
