#pragma once

#include <QApplication>
#include <memory>

namespace vorlix::app {

// The program's QApplication, on the display the desktop names, or -display. Where none is named,
// or the one named cannot be reached, Qt would abort the program with advice to reinstall it;
// instead it ends with one line saying that no graphical display was found, naming the one
// tried, and exit status 1. A platform
// chosen with QT_QPA_PLATFORM or -platform that Qt cannot open ends the same way, with one line
// naming it. argc must outlive the application.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]);

}  // namespace vorlix::app
