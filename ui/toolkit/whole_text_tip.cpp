#include "ui/toolkit/whole_text_tip.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vorlix::ui {
namespace {

// QLineEdit leaves this many pixels on either side of its text inside its contents rectangle.
constexpr int kLineEditTextMargin = 2;

// The width QLineEdit gives its text: the style's contents rectangle of its frame, less its
// text margins and its own margin on either side.
int TextWidth(const QLineEdit* field) {
  QStyleOptionFrame panel;
  panel.initFrom(field);
  panel.rect = field->contentsRect();
  panel.lineWidth = field->hasFrame()
                        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, field)
                        : 0;
  panel.midLineWidth = 0;
  panel.state |= QStyle::State_Sunken;
  if (field->isReadOnly()) {
    panel.state |= QStyle::State_ReadOnly;
  }
  panel.features = QStyleOptionFrame::None;
  const QRect contents = field->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, field)
                             .marginsRemoved(field->textMargins());
  return contents.width() - 2 * kLineEditTextMargin;
}

void UpdateWholeTextTip(QLineEdit* field) {
  const QString tip = TextIsCut(field) ? field->text() : QString();
  if (field->toolTip() != tip) {
    field->setToolTip(tip);
  }
  if (field->accessibleDescription() != tip) {
    field->setAccessibleDescription(tip);
  }
}

}  // namespace

void ShowWholeTextWhenCut(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textChanged, field, [field] { UpdateWholeTextTip(field); });
  UpdateWholeTextTip(field);
}

bool TextIsCut(const QLineEdit* field) {
  const QString text = field->text();
  if (text.isEmpty()) {
    return false;
  }
  // As QLineEdit decides whether to scroll: the text's width and one pixel for the cursor.
  const int used = qRound(QFontMetricsF(field->font()).horizontalAdvance(text)) + 1;
  return used > TextWidth(field);
}

}  // namespace vorlix::ui
