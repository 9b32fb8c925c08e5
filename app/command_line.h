#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace vorlix::app {

// What the command line asks for. It is read before the application object is made, so that
// the help, the version and a refusal need no display.
struct CommandLine {
  enum class Request { Run, Help, Version, Refused };
  Request request = Request::Run;
  // Run: the files to offer for import, in their order, each as a local file name in bytes (a
  // file:// address already turned into one).
  std::vector<QByteArray> files;
  // Help and Version: what to print on standard output; Refused: the line for standard error.
  QString text;
};

// Reads the arguments as Qt's command line parser does, long options after one dash too:
// -h/--help, -v/--version, the files to import, and the options Qt's application object takes
// for itself (-platform, -style, -display, -session…), which are left for it to read. A file
// named "-x" follows "--". What is refused is named as it was typed, and why, in French and in
// English: an unknown option, one without its value or with a value it does not take, one whose
// value after "=" Qt would leave unread ("-platform=offscreen"), and a file:// address of a null
// character.
CommandLine ParseCommandLine(int argc, const char* const argv[]);

// The path through which QFile opens a local file name given in bytes. A name that is not UTF-8
// cannot be held in a QString (Qt reads it with U+FFFD in place of the bytes it cannot decode),
// so it is reached through a link in a private folder, under the name as Qt shows it. The links
// go with this object.
class FilePaths {
 public:
  QString openable(const QByteArray& localName);

 private:
  std::unique_ptr<QTemporaryDir> m_links;
  int m_linked = 0;
};

}  // namespace vorlix::app
