#include "app/command_line.h"

#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <array>
#include <cstdlib>
#include <string_view>

namespace vorlix::app {
namespace {

struct OwnOption {
  CommandLine::Request request;
  std::string_view shortName;
  std::string_view longName;
  std::string_view description;
};

struct QtOption {
  std::string_view name;
  bool takesValue;
};

// clang-format off
constexpr std::array<OwnOption, 2> kOwnOptions = {{
    {CommandLine::Request::Help,    "h", "help",    "Affiche cette aide et s'arrête."},
    {CommandLine::Request::Version, "v", "version", "Affiche la version de Vorlix et s'arrête."},
}};

// The options Qt's application object takes out of the arguments before the program reads them,
// as Qt 6.4 does: QGuiApplication's and QApplication's, then the X11 platform's, which it takes
// when it is the platform in use. They are known here only so that they are neither refused nor
// taken for files, and the help leaves them out.
constexpr std::array<QtOption, 24> kQtOptions = {{
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true}, {"qwindowicon", true}, {"session", true},
    {"style", true}, {"stylesheet", true}, {"qmljsdebugger", true}, {"reverse", false},
    {"testability", false}, {"widgetcount", false}, {"qdevel", false}, {"qdebug", false},
    {"display", true}, {"geometry", true}, {"title", true}, {"icon", true}, {"name", true},
    {"visual", true}, {"dograb", false}, {"nograb", false},
}};
// clang-format on

constexpr std::string_view kUsage = "Utilisation : vorlix [options] [fichier.vorlix…]\n\n";
constexpr std::string_view kAbout =
    "Vorlix, calculateur de transmission pour pocket-bike : deux configurations de pneu\n"
    "et de transmission côte à côte, leurs vitesses à dix-neuf régimes moteur et leur\n"
    "différence.\n\n";
constexpr std::string_view kOptionsHeading = "Options :\n";
constexpr std::string_view kFilesArgument = "fichier.vorlix";
constexpr std::string_view kFilesSyntax = "[fichier.vorlix…]";
constexpr std::string_view kFilesHelp =
    "\nArguments :\n"
    "  fichier.vorlix  Réglages partagés, par leur nom de fichier ou une adresse\n"
    "                  file:// : la fenêtre « Analyse » s'ouvre sur l'onglet « Réglages »\n"
    "                  et demande, fichier après fichier, s'il faut importer ce\n"
    "                  qu'il contient.\n\n"
    "Les options de Qt (-platform, -style, -display…) sont acceptées.\n"
    "Code de retour : 0, 1 sans affichage utilisable, 2 ligne de commande refusée.\n"
    "Page de manuel : man vorlix\n";
// The project's version whole, as the package names it.
constexpr std::string_view kVersion = "Vorlix " VORLIX_VERSION "\n";
constexpr std::string_view kUnknownOption =
    "Vorlix : option inconnue « %1 » / unknown option '%1' (vorlix --help)";
constexpr std::string_view kRefused =
    "Vorlix : ligne de commande refusée / command line refused: %1 (vorlix --help)";

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The length of the valid UTF-8 sequence that starts `bytes`, or 0 where none does (a stray
// continuation byte, an overlong form, a surrogate, a code point beyond U+10FFFF, a cut).
std::size_t Utf8SequenceLength(std::string_view bytes) {
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || bytes.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return 0;
    }
  }
  const unsigned char second = length > 1 ? byte(1) : 0;
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
    return 0;
  }
  return length;
}

// An argument as a text for the parser that gives its bytes back: UTF-8 is decoded, and each
// byte that is not part of valid UTF-8 is held as the lone surrogate U+DC80…U+DCFF, which no
// decoded text holds (the "surrogate escape" some languages read file names with).
constexpr char16_t kEscapedByte = 0xDC00;

QString ArgumentText(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(bytes[0])));
      bytes.remove_prefix(1);
    } else {
      text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
      bytes.remove_prefix(length);
    }
  }
  return text;
}

QByteArray ArgumentBytes(const QString& text) {
  QByteArray bytes;
  QString run;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    const bool paired = i > 0 && text.at(i - 1).isHighSurrogate();
    if (unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF && !paired) {
      bytes += run.toUtf8();
      run.clear();
      bytes += static_cast<char>(unit - kEscapedByte);
    } else {
      run += text.at(i);
    }
  }
  return bytes + run.toUtf8();
}

// The local file name a file argument stands for. A desktop passes a file:// address for a
// file it names by address; its path is percent-decoded byte by byte, so that a name that is not
// UTF-8 keeps its bytes (QUrl would decode them as text). An address of another host or another
// scheme is left as it is: no such file opens, and the import says so.
QByteArray LocalName(const QByteArray& argument) {
  constexpr std::string_view kScheme = "file:";
  if (!argument.toLower().startsWith(QByteArray(kScheme.data(), kScheme.size()))) {
    return argument;
  }
  QByteArray rest = argument.mid(static_cast<qsizetype>(kScheme.size()));
  if (rest.startsWith("//")) {
    const qsizetype pathStart = rest.indexOf('/', 2);
    const QByteArray host = rest.mid(2, pathStart < 0 ? -1 : pathStart - 2);
    if (pathStart < 0 || !(host.isEmpty() || host.toLower() == "localhost")) {
      return argument;
    }
    rest = rest.mid(pathStart);
  }
  if (!rest.startsWith('/')) {
    return argument;
  }
  for (const char end : {'?', '#'}) {
    if (const qsizetype at = rest.indexOf(end); at >= 0) {
      rest.truncate(at);
    }
  }
  return QByteArray::fromPercentEncoding(rest);
}

// The option argument the parser names (it gives names without their dashes).
QString OptionArgument(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QStringLiteral("--")) {
      break;
    }
    QString bare = argument;
    while (bare.startsWith(QLatin1Char('-'))) {
      bare.remove(0, 1);
    }
    if (bare.section(QLatin1Char('='), 0, 0) == name) {
      return argument;
    }
  }
  return name;
}

QString HelpText() {
  QString help = Text(kUsage) + Text(kAbout) + Text(kOptionsHeading);
  for (const OwnOption& option : kOwnOptions) {
    const QString names =
        QStringLiteral("-%1, --%2").arg(Text(option.shortName), Text(option.longName));
    help += QStringLiteral("  %1  %2\n").arg(names, -13).arg(Text(option.description));
  }
  return help + Text(kFilesHelp);
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << ArgumentText(argv[i]);
  }
  QCommandLineParser parser;
  // Qt's own options are words after one dash ("-platform"); -h and -v stay letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const OwnOption& option : kOwnOptions) {
    parser.addOption(QCommandLineOption({Text(option.shortName), Text(option.longName)},
                                        Text(option.description)));
  }
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(Text(qt.name));
    if (qt.takesValue) {
      option.setValueName(QStringLiteral("valeur"));
    }
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  parser.addPositionalArgument(Text(kFilesArgument), QString(), Text(kFilesSyntax));

  CommandLine line;
  if (!parser.parse(arguments)) {
    line.request = CommandLine::Request::Refused;
    const QStringList unknown = parser.unknownOptionNames();
    line.text = unknown.isEmpty()
                    ? Text(kRefused).arg(parser.errorText())
                    : Text(kUnknownOption).arg(OptionArgument(arguments, unknown.first()));
    return line;
  }
  for (const OwnOption& option : kOwnOptions) {
    if (parser.isSet(Text(option.longName))) {
      line.request = option.request;
      line.text = option.request == CommandLine::Request::Help ? HelpText() : Text(kVersion);
      return line;
    }
  }
  for (const QString& file : parser.positionalArguments()) {
    line.files.push_back(LocalName(ArgumentBytes(file)));
  }
  return line;
}

QString FilePaths::openable(const QByteArray& localName) {
  const QString name = QFile::decodeName(localName);
  if (QFile::encodeName(name) == localName) {
    return name;
  }
  QByteArray target = localName;
  if (!target.startsWith('/')) {
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) {
      return name;
    }
    target.prepend(QByteArray(folder) + '/');
    std::free(folder);
  }
  if (m_links == nullptr) {
    m_links = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vorlix-XXXXXX"));
  }
  // A folder for each link, since two names can show alike.
  const QString folder = m_links->filePath(QString::number(++m_linked));
  const QString link = folder + QLatin1Char('/') + QFileInfo(name).fileName();
  if (!m_links->isValid() || !QDir().mkdir(folder) ||
      ::symlink(target.constData(), QFile::encodeName(link).constData()) != 0) {
    return name;
  }
  return link;
}

}  // namespace vorlix::app
