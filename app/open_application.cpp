#include "app/open_application.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace vorlix::app {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The value of an option of Qt's on the command line, as Qt reads it (the last one, after one
// dash or two, even after "--"); null where there is none.
const char* QtOptionValue(int argc, char* argv[], std::string_view option) {
  const char* value = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) {
      argument.remove_prefix(1);
    }
    if (argument.starts_with('-') && argument.substr(1) == option) {
      value = argv[i + 1];
    }
  }
  return value;
}

// The platform asked for on the command line or else in QT_QPA_PLATFORM; null where none is.
const char* ChosenPlatform(int argc, char* argv[]) {
  const char* chosen = QtOptionValue(argc, argv, "platform");
  return chosen != nullptr || !IsSet("QT_QPA_PLATFORM") ? chosen : std::getenv("QT_QPA_PLATFORM");
}

// The X11 display named by -display, which the platform tries in place of DISPLAY.
const char* g_display = nullptr;

// The displays named, if any, so that a wrong one can be seen: " (DISPLAY=:1)", or
// " (-display :1)".
std::string NamedDisplays() {
  std::string named;
  const auto add = [&named](std::string_view name, std::string_view between, const char* value) {
    named.append(named.empty() ? " (" : ", ").append(name).append(between).append(value);
  };
  if (IsSet("WAYLAND_DISPLAY")) {
    add("WAYLAND_DISPLAY", "=", std::getenv("WAYLAND_DISPLAY"));
  }
  if (g_display != nullptr) {
    add("-display", " ", g_display);
  } else if (IsSet("DISPLAY")) {
    add("DISPLAY", "=", std::getenv("DISPLAY"));
  }
  if (!named.empty()) {
    named.append(")");
  }
  return named;
}

// Also from inside Qt's fatal message, where returning would abort.
[[noreturn]] void ExitWith(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

[[noreturn]] void ExitForNoDisplay() {
  ExitWith("Vorlix : aucun affichage graphique trouvé / no graphical display found" +
           NamedDisplays());
}

const char* g_platform = nullptr;

// Qt's fatal message for a platform it could not open ends with the platforms it has, which
// the line keeps: a mistyped name is seen at once.
[[noreturn]] void ExitForPlatform(const QString& fatal) {
  const std::string platform = g_platform;
  std::string line = "Vorlix : la plateforme graphique « " + platform +
                     " » n'a pas pu être ouverte / the graphical platform \"" + platform +
                     "\" could not be opened" + NamedDisplays();
  const QLatin1String available("Available platform plugins are: ");
  if (const qsizetype at = fatal.lastIndexOf(available); at >= 0) {
    QString names = fatal.mid(at + available.size()).trimmed();
    if (names.endsWith(QLatin1Char('.'))) {
      names.chop(1);
    }
    line.append(" ; disponibles / available: ").append(names.toStdString());
  }
  ExitWith(line);
}

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler g_qtHandler = nullptr;
std::vector<HeldMessage> g_heldMessages;

// Qt's message handler while the application opens its display. Qt explains a display or a
// platform it cannot open in a few warnings before its fatal message; when the fatal message
// comes they are dropped for the one line, and otherwise they go their usual way once the
// display is open.
void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    if (g_platform != nullptr) {
      ExitForPlatform(text);
    }
    ExitForNoDisplay();
  }
  g_heldMessages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
  g_platform = ChosenPlatform(argc, argv);
  g_display = QtOptionValue(argc, argv, "display");
  if (g_platform == nullptr && g_display == nullptr && !IsSet("DISPLAY") &&
      !IsSet("WAYLAND_DISPLAY")) {
    ExitForNoDisplay();
  }
  g_qtHandler = qInstallMessageHandler(HoldWhileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(g_qtHandler);
  for (const HeldMessage& message : g_heldMessages) {
    g_qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                message.text);
  }
  g_heldMessages.clear();
  return application;
}

}  // namespace vorlix::app
