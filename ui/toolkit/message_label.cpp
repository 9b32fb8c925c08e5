#include "ui/toolkit/message_label.h"

#include <QAccessible>
#include <QTimer>

#include "ui/toolkit/accessible_interfaces.h"

namespace vorlix::ui {

MessageLabel::MessageLabel(QWidget* parent) : ReservedLabel(parent), m_clearing(new QTimer(this)) {
  InstallAccessibleInterfaces();
  setWordWrap(true);
  // A message is its text: a file or setup name holding "<" shows as it is.
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_clearing->setSingleShot(true);
  connect(m_clearing, &QTimer::timeout, this, [this] { setMessage(QString()); });
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
  showText(QString());
}

void MessageLabel::setMessage(const QString& message) {
  m_clearing->stop();
  if (message == text()) {
    return;
  }
  const bool wasHidden = isHidden();
  showText(message);
  // Shown, the notification is spoken where it is on screen; one already shown is said anew.
  if (!wasHidden) {
    announce();
  }
}

void MessageLabel::showText(const QString& text) {
  setText(text);
  // A message can be selected with the mouse and copied; while there is none, there is nothing
  // to focus.
  setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::ClickFocus);
  setVisible(!text.isEmpty());
}

void MessageLabel::setQuietly(const QString& text) {
  m_clearing->stop();
  showText(text);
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
