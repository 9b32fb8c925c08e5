#include "app/command_line.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <optional>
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
  // Qt reads "-name=value" as well as "-name value"; it reads every other option that takes a
  // value only as two words, and leaves "-name=value" unread.
  bool readsEquals = false;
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
    {"style", true, true}, {"stylesheet", true, true}, {"qmljsdebugger", true, true},
    {"reverse", false}, {"testability", false}, {"widgetcount", false}, {"qdevel", false},
    {"qdebug", false}, {"display", true}, {"geometry", true}, {"title", true}, {"icon", true},
    {"name", true}, {"visual", true}, {"dograb", false}, {"nograb", false},
}};
// clang-format on

constexpr std::string_view kUsage = "Utilisation : vorlix [options] [fichier.vorlix…]\n\n";
constexpr std::string_view kAbout =
    "Vorlix, calculateur de transmission pour pocket-bike : deux configurations de pneu\n"
    "et de transmission côte à côte, leurs vitesses à dix-neuf régimes moteur et leur\n"
    "différence.\n\n";
constexpr std::string_view kOptionsHeading = "Options :\n";
constexpr std::string_view kFilesHelp =
    "\nArguments :\n"
    "  fichier.vorlix  Réglages partagés, par leur nom de fichier ou une adresse\n"
    "                  file:// : la fenêtre « Analyse » s'ouvre sur l'onglet « Réglages »\n"
    "                  et demande, fichier après fichier, s'il faut importer ce\n"
    "                  qu'il contient.\n\n"
    "Les options de Qt sont acceptées, suivies de leur valeur (-platform offscreen,\n"
    "-style Fusion, -display :0…).\n"
    "Code de retour : 0, 1 sans affichage utilisable, 2 ligne de commande refusée.\n"
    "Page de manuel : man vorlix\n";
// The project's version whole, as the package names it.
constexpr std::string_view kVersion = "Vorlix " VORLIX_VERSION "\n";
// Each refusal names the argument as it was typed.
constexpr std::string_view kUnknownOption =
    "Vorlix : option inconnue « %1 » / unknown option '%1' (vorlix --help)";
constexpr std::string_view kNoValue =
    "Vorlix : il manque la valeur de l'option « %1 » / option '%1' needs a value (vorlix --help)";
constexpr std::string_view kNoValueTaken =
    "Vorlix : l'option « %1 » ne prend pas de valeur / option '%1' takes no value "
    "(vorlix --help)";
constexpr std::string_view kEqualsUnread =
    "Vorlix : Qt ne lit pas « %1 » : écrivez « %2 %3 » / Qt does not read '%1': write '%2 %3' "
    "(vorlix --help)";
constexpr std::string_view kNullInAddress =
    "Vorlix : l'adresse « %1 » contient un caractère nul (%2), qu'aucun nom de fichier ne peut "
    "contenir / address '%1' holds a null character (%2), which no file name can hold "
    "(vorlix --help)";

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A refusal of the command line, its place markers filled in one pass, so that an argument that
// holds "%1" stays as typed.
template <typename... Texts>
CommandLine Refused(std::string_view text, const Texts&... filled) {
  CommandLine line;
  line.request = CommandLine::Request::Refused;
  line.text = Text(text).arg(filled...);
  return line;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// A path percent-decoded byte by byte, so that a name that is not UTF-8 keeps its bytes (QUrl
// would decode them as text). A "%" that begins no escape of two hexadecimal digits stands for
// itself, as typed: "100%.vorlix" is that file.
QByteArray Unescaped(const QByteArray& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  for (qsizetype i = 0; i < path.size(); ++i) {
    const int high = path[i] == '%' && i + 2 < path.size() ? HexDigit(path[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(path[i + 2]) : -1;
    if (low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += path[i];
    }
  }
  return bytes;
}

// The local file name a file argument stands for. A desktop passes a file:// address for a
// file it names by address. An address of another host or another scheme is left as it is: no
// such file opens, and the import says so.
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
  return Unescaped(rest);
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
  // Read as Qt's command line parser reads them with long options after one dash: "-help" is
  // "--help", "-hv" is no option, and a value follows its option or an "=".
  CommandLine line;
  std::optional<CommandLine::Request> asked;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
      const QByteArray name = LocalName(QByteArray(argument.data(), std::ssize(argument)));
      if (name.contains('\0')) {
        return Refused(kNullInAddress, Text(argument), QStringLiteral("%00"));
      }
      line.files.push_back(name);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::string_view word = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const bool withValue = equals != std::string_view::npos;
    const auto own = std::find_if(kOwnOptions.begin(), kOwnOptions.end(), [&](const auto& o) {
      return name == o.shortName || name == o.longName;
    });
    const auto qt = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                 [&](const QtOption& o) { return name == o.name; });
    if (own == kOwnOptions.end() && qt == kQtOptions.end()) {
      return Refused(kUnknownOption, Text(argument));
    }
    if (own != kOwnOptions.end() || !qt->takesValue) {
      if (withValue) {
        return Refused(kNoValueTaken, Text(argument));
      }
      // The help rather than the version, whatever their order.
      if (own != kOwnOptions.end() && asked != CommandLine::Request::Help) {
        asked = own->request;
      }
    } else if (withValue && !qt->readsEquals) {
      return Refused(kEqualsUnread, Text(argument),
                     Text(argument.substr(0, argument.size() - word.size() + equals)),
                     Text(word.substr(equals + 1)));
    } else if (!withValue && ++i == argc) {
      return Refused(kNoValue, Text(argument));
    }
  }
  if (asked) {
    line.request = *asked;
    line.files.clear();
    line.text = *asked == CommandLine::Request::Help ? HelpText() : Text(kVersion);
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
