/*
 * Sizes a label for the largest of its own text and the texts reserved for it, so that changing
 * between them moves nothing around it. One helper label, given this label's font and text
 * settings, measures the reserved texts in turn. The size hints measure them at each call; the
 * wrapped height is kept for the last width asked.
 */
#include "ui/toolkit/reserved_label.h"

#include <QEvent>
#include <algorithm>

namespace vorlix::ui {

ReservedLabel::ReservedLabel(QWidget* parent) : QLabel(parent) {}

ReservedLabel::~ReservedLabel() = default;

void ReservedLabel::reserveRoomFor(const QStringList& texts) {
  m_reserved = texts;
  // The kept height belongs to the old texts, so it is dropped before the layout asks again.
  m_measuredWidth = -1;
  updateGeometry();
}

QLabel& ReservedLabel::measure(const QString& text) const {
  // Never shown: a window of its own, which no layout and no reader sees.
  if (m_measure == nullptr) {
    m_measure = std::make_unique<QLabel>();
  }
  QLabel& label = *m_measure;
  label.setFont(font());
  label.setWordWrap(wordWrap());
  label.setTextFormat(textFormat());
  // Selectable text is laid out by a text document, the rest by the font's metrics: alike.
  label.setTextInteractionFlags(textInteractionFlags());
  label.setMargin(margin());
  label.setIndent(indent());
  label.setAlignment(alignment());
  label.setContentsMargins(contentsMargins());
  label.setText(text);
  return label;
}

bool ReservedLabel::hasHeightForWidth() const {
  return wordWrap() || QLabel::hasHeightForWidth();
}

int ReservedLabel::heightForWidth(int width) const {
  const int own = QLabel::heightForWidth(width);
  if (m_reserved.isEmpty() || !wordWrap()) {
    return own;
  }
  if (width != m_measuredWidth) {
    m_measuredWidth = width;
    m_measuredHeight = 0;
    for (const QString& text : m_reserved) {
      m_measuredHeight = std::max(m_measuredHeight, measure(text).heightForWidth(width));
    }
  }
  // Reserved texts 20 and 45 high with an own text of 30 give 45; an own text of 60 gives 60.
  return std::max(own, m_measuredHeight);
}

QSize ReservedLabel::sizeHint() const {
  QSize size = QLabel::sizeHint();
  for (const QString& text : m_reserved) {
    size = size.expandedTo(measure(text).sizeHint());
  }
  return size;
}

QSize ReservedLabel::minimumSizeHint() const {
  QSize size = QLabel::minimumSizeHint();
  for (const QString& text : m_reserved) {
    size = size.expandedTo(measure(text).minimumSizeHint());
  }
  return size;
}

void ReservedLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // A new font or style changes the wrapped heights even at the same width.
    m_measuredWidth = -1;
  }
  QLabel::changeEvent(event);
}

}  // namespace vorlix::ui
