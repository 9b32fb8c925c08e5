#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/file_size_limit.h"
#include "app/offered_files.h"
#include "app/open_application.h"
#include "ui/main_window/application.h"
#include "ui/main_window/main_window.h"

int main(int argc, char* argv[]) {
  vorlix::app::SurviveFileSizeLimit();
  const vorlix::app::CommandLine line = vorlix::app::ParseCommandLine(argc, argv);
  switch (line.request) {
    case vorlix::app::CommandLine::Request::Run:
      break;
    case vorlix::app::CommandLine::Request::Help:
    case vorlix::app::CommandLine::Request::Version:
      std::fputs(line.text.toLocal8Bit().constData(), stdout);
      return 0;
    case vorlix::app::CommandLine::Request::Refused:
      std::fprintf(stderr, "%s\n", line.text.toLocal8Bit().constData());
      return 2;
  }
  const auto application = vorlix::app::OpenApplication(argc, argv);
  vorlix::ui::SetUpApplication();
  // Made before the window, so that the links it keeps outlive the window's reads.
  vorlix::app::FilePaths paths;
  const vorlix::app::OfferedFiles offered = vorlix::app::ReadOfferedFiles(line.files, paths);
  vorlix::ui::MainWindow window;
  window.show();
  // A .vorlix file opened from the file manager, or several named on the command line: those
  // refused are said together, then each other one is offered for import in turn, with a
  // question of its own.
  vorlix::app::TellRefusedFiles(offered.refused, &window);
  for (const QString& path : offered.readable) {
    window.offerSetupImport(path);
  }
  return QApplication::exec();
}
