#include "ui/main_window/speed_sheet_actions.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <array>
#include <string_view>
#include <utility>

#include "storage/whole_file.h"
#include "ui/main_window/speed_sheet.h"
#include "ui/toolkit/menu_actions.h"
#include "ui/toolkit/save_file.h"
#include "ui/toolkit/short_path.h"
#include "ui/vorlix_version.h"

namespace vorlix::ui {
namespace {

// clang-format off
constexpr auto kSheetActions = std::to_array<MenuAction<SpeedSheetActions>>({
  {"PrintSheet",   "Imprimer…",           Qt::CTRL | Qt::Key_P, &SpeedSheetActions::printClick},
  {"SaveSheetPdf", "Enregistrer en PDF…", {},                   &SpeedSheetActions::savePdfClick},
});
// clang-format on

constexpr std::string_view kPrintTitle = "Imprimer la feuille";
constexpr std::string_view kSaveTitle = "Enregistrer la feuille en PDF";
constexpr std::array<SaveFile::Kind, 1> kPdf = {{{"Documents PDF (*.pdf)", "pdf"}}};
// The document's name, that the sheet's PDF is proposed under too: no character there that a USB
// stick's file system refuses.
constexpr std::string_view kDocumentName = "Feuille des vitesses";
constexpr std::string_view kDocumentTitle = "Vorlix — deux configurations comparées";
constexpr std::string_view kSaveFailed = "La feuille n'a pas pu être enregistrée dans %1 : %2.";
// What the main window says under the table once the PDF is written; a path as ShortPath shows
// it.
constexpr std::string_view kSheetSaved = "Feuille enregistrée : %1";

// The name a sheet's PDF is proposed under, by "Enregistrer en PDF…" and by the print dialog.
QString PdfName() {
  return QString::fromUtf8(kDocumentName) + QStringLiteral(".pdf");
}

// The file the print dialog's "Print to File" proposes. Naming a PDF turns the printer to
// PDF, which the dialog would then start on: the printer it started on, the desktop's default
// one where there is one, is put back, and keeps the file to propose.
void ProposeFile(QPrinter& printer, const QString& path) {
  const QPrinter::OutputFormat format = printer.outputFormat();
  printer.setOutputFileName(path);
  printer.setOutputFormat(format);
}

}  // namespace

SpeedSheetActions::SpeedSheetActions(const Form& form, const ConfigurationReader& inputs,
                                     TableWindow window)
    : QObject(window.window),
      m_form(form),
      m_inputs(inputs),
      m_window(std::move(window)),
      m_pdfFile(
          new SaveFile(QStringLiteral("SheetPdfFile"), kSaveTitle, kPdf, QDir::homePath(), this)) {
  setObjectName(QStringLiteral("SpeedSheet"));
  m_actions = MakeMenuActions<SpeedSheetActions>(kSheetActions, this, m_window.window);
}

void SpeedSheetActions::printClick() {
  m_window.calculate();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(SpeedSheetLayout());
  printer.setDocName(QString::fromUtf8(kDocumentName));
  // In the folder the last PDF was saved in, as "Enregistrer en PDF…" proposes it.
  ProposeFile(printer, QDir(m_pdfFile->folder()).filePath(PdfName()));
  QPrintPreviewDialog preview(&printer, dialogParent());
  preview.setObjectName(QStringLiteral("SheetPreview"));
  preview.setWindowTitle(QString::fromUtf8(kPrintTitle));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { DrawSpeedSheet(*target, m_form, m_inputs); });
  if (preview.exec() == QDialog::Accepted && printer.outputFormat() == QPrinter::PdfFormat) {
    // Printed to a file: a PDF saved there, beside which the next one is proposed.
    m_pdfFile->setFolder(QFileInfo(printer.outputFileName()).absolutePath());
  }
}

void SpeedSheetActions::savePdfClick() {
  m_pdfFile->save(
      PdfName(), dialogParent(),
      [this](const QString& path) {
        m_window.calculate();
        return storage::WriteWholeFile(path, sheetPdf());
      },
      [this](const QString& path, const QString& problem) {
        if (problem.isEmpty()) {
          m_window.confirm(QString::fromUtf8(kSheetSaved).arg(ShortPath(path)));
          return;
        }
        m_window.confirm(QString());
        m_pdfFile->warn(dialogParent(), kSaveFailed, path, problem);
      });
}

// Written in memory, then replacing the file whole: a failure leaves a file already there as it
// was, and no half sheet.
QByteArray SpeedSheetActions::sheetPdf() const {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer ends the document when it goes.
    QPdfWriter writer(&buffer);
    writer.setPageLayout(SpeedSheetLayout());
    writer.setTitle(QString::fromUtf8(kDocumentTitle));
    writer.setCreator(QStringLiteral("Vorlix V") + QLatin1String(kVersionText));
    DrawSpeedSheet(writer, m_form, m_inputs);
  }
  return pdf;
}

QWidget* SpeedSheetActions::dialogParent() const {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : m_window.window;
}

}  // namespace vorlix::ui
