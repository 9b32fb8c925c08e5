/*
 * Hands the address to the desktop and returns at once if that succeeds; otherwise a modal box
 * shows the same address as text. One QString feeds both paths, so they can't differ.
 */
#include "ui/main_window/site_link.h"

#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <string_view>

#include "ui/site_address.h"
#include "ui/toolkit/open_address.h"

namespace vorlix::ui {
namespace {

constexpr std::string_view kNoBrowserTitle = "Site de pocket-bike";
constexpr std::string_view kNoBrowser =
    "Le site n'a pas pu être ouvert : le bureau n'a pas de navigateur pour l'afficher. Copiez "
    "son adresse dans un navigateur :\n\n%1";

}  // namespace

void OpenSite(QWidget* window) {
  const QString address = QString::fromUtf8(kSiteAddress);
  if (OpenAddress(QUrl(address))) {
    return;
  }
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(kNoBrowserTitle),
                  QString::fromUtf8(kNoBrowser).arg(address), QMessageBox::Ok, window);
  box.setObjectName(QStringLiteral("NoBrowser"));
  // Set explicitly because the default format is detected from the text, and anything resembling
  // markup would be rendered instead of shown.
  box.setTextFormat(Qt::PlainText);
  // The mouse or the keyboard selects the address, Ctrl+C copies it.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

}  // namespace vorlix::ui
