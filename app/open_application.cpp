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

bool PlatformChosen(int argc, char* argv[]) {
  if (IsSet("QT_QPA_PLATFORM")) {
    return true;
  }
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform") {
      return true;
    }
  }
  return false;
}

// Names the display it looked for, if any, so that a wrong one can be seen.
[[noreturn]] void ExitForNoDisplay() {
  std::string named;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (IsSet(name)) {
      named.append(named.empty() ? " (" : ", ").append(name).append("=").append(std::getenv(name));
    }
  }
  if (!named.empty()) {
    named.append(")");
  }
  std::fprintf(stderr, "Vorlix : aucun affichage graphique trouvé / no graphical display found%s\n",
               named.c_str());
  std::fflush(stderr);
  // From inside Qt's fatal message, where returning would abort.
  std::_Exit(1);
}

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler g_qtHandler = nullptr;
std::vector<HeldMessage> g_heldMessages;

// Qt's message handler while the application opens its display. Qt explains a display it cannot
// reach in a few warnings before its fatal message; when the fatal message comes they are dropped
// for the one line, and otherwise they go their usual way once the display is open.
void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    ExitForNoDisplay();
  }
  g_heldMessages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
  if (PlatformChosen(argc, argv)) {
    return std::make_unique<QApplication>(argc, argv);
  }
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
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
