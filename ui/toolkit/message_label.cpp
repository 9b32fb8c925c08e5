#include "ui/toolkit/message_label.h"

#include <QAccessible>
#include <QTimer>

#include "ui/toolkit/accessible_interfaces.h"

namespace vorlix::ui {

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent), m_clearing(new QTimer(this)) {
  InstallAccessibleInterfaces();
  setWordWrap(true);
  // A message is its text: a file or setup name holding "<" shows as it is.
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_clearing->setSingleShot(true);
  connect(m_clearing, &QTimer::timeout, this, [this] { setMessage(QString()); });
}

void MessageLabel::setMessage(const QString& message) {
  m_clearing->stop();
  if (message == text()) {
    return;
  }
  setText(message);
  announce();
}

void MessageLabel::showFor(const QString& message, std::chrono::milliseconds duration) {
  if (message == text()) {
    announce();
  } else {
    setMessage(message);
  }
  m_clearing->start(duration);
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
