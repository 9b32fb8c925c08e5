/*
 * Asks for a file through a replaceable question and keeps the folder of the last file chosen,
 * where the next question opens.
 */
#include "ui/toolkit/open_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlix::ui {

OpenFile::OpenFile(const QString& name, std::string_view title, std::string_view filter,
                   QObject* parent)
    : QObject(parent),
      m_title(QString::fromUtf8(title)),
      m_filter(QString::fromUtf8(filter)),
      m_folder(DocumentsFolder()) {
  setObjectName(name);
  // m_over is read when the question is put, so ask() sets it first.
  m_ask = [this](const QString& folder) {
    return QFileDialog::getOpenFileName(m_over, m_title, folder, m_filter);
  };
}

QString OpenFile::ask(QWidget* over) {
  m_over = over;
  const QString path = m_ask(m_folder);
  m_over = nullptr;
  // A cancelled question leaves the folder as it was.
  if (!path.isEmpty()) {
    m_folder = QFileInfo(path).absolutePath();
  }
  return path;
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() || !QFileInfo(documents).isDir() ? QDir::homePath() : documents;
}

}  // namespace vorlix::ui
