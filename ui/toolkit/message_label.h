#pragma once

#include <chrono>

#include "ui/toolkit/reserved_label.h"

class QTimer;

namespace vorlix::ui {

// A line where a window reports what it did or why it cannot answer ("Pignon 7 et couronne 63
// reportés…"). While it has nothing to say it is hidden, so that a screen reader's object
// navigation finds no empty, nameless object there; it keeps its room in a layout all the same,
// and the room of the messages reserved for it (ReservedLabel), so that a message coming, going
// or changing moves nothing. A screen reader does not speak a label that
// changes away from the focus, so each new message is announced: the label is a notification to
// assistive tools, and a notification that is shown is what a reader speaks (Orca speaks a
// notification when it becomes showing; it says nothing of a changed name or description, which
// Qt 6.4 sends without the new text).
class MessageLabel : public ReservedLabel {
  Q_OBJECT

 public:
  explicit MessageLabel(QWidget* parent);

  // Shows a message; an empty one clears the line and hides it. A message other than the one shown
  // is announced when the label is on screen: one on a hidden tab is read there, not spoken.
  void setMessage(const QString& message);
  // Shows a text without announcing it: a readout that follows the pointer, which a reader is
  // told of only when asked (announce()).
  void setQuietly(const QString& text);
  // Shows a message that clears itself after `duration`, and announces it, the same one again
  // too: a confirmation of what the user did, each time they do it.
  void showFor(const QString& message, std::chrono::milliseconds duration);
  // Announces the message shown again, when the label is on screen: what a key changed in it, even
  // when the key left it as it was.
  void announce();

 private:
  void showText(const QString& text);

  QTimer* m_clearing;  // clears a message shown for a while
};

}  // namespace vorlix::ui
