#include "ui/toolkit/message_label.h"

#include <QAccessible>

#include "ui/toolkit/accessible_interfaces.h"

namespace vorlix::ui {

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) {
  InstallAccessibleInterfaces();
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void MessageLabel::setMessage(const QString& message) {
  if (message == text()) {
    return;
  }
  setText(message);
  announce();
}

void MessageLabel::announce() {
  // Qt 6.4 has no announcement for assistive tools; a notification that becomes showing is
  // spoken. The label already shows, so the event says it anew, without hiding it: hiding would
  // move the tab's layout and take the focus from a label the user is selecting in.
  if (!text().isEmpty() && isVisible()) {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

}  // namespace vorlix::ui
