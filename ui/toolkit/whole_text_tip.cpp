#include "ui/toolkit/whole_text_tip.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <optional>

#include "ui/toolkit/accessible_interfaces.h"

namespace vorlix::ui {
namespace {

// QLineEdit leaves this many pixels on either side of its text inside its contents rectangle.
constexpr int kLineEditTextMargin = 2;

// The name of the object that shows a box's whole text, by which the box is known as one.
QString TipName() {
  return QStringLiteral("vorlix_whole_text_tip");
}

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

// Shows the box's whole text as its tooltip when the pointer rests on the box and the text is
// cut; a text that fits leaves the tooltip event to the box, which has no tooltip of its own.
// While a screen reader is connected, it also tells the reader when the description changes, as
// Qt does when a description is set: a reader may keep the one it last read.
class WholeTextTip : public QObject {
 public:
  explicit WholeTextTip(QLineEdit* field)
      : QObject(field), m_field(field), m_described(WholeTextWhenCut(field)) {
    setObjectName(TipName());
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &WholeTextTip::tellReader);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_field && event->type() == QEvent::ToolTip && TextIsCut(m_field)) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_field->text(), m_field,
                         QRect(), m_field->toolTipDuration());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Without a reader, nothing is measured: no one can have read the description, and the next
  // reader reads it anew.
  void tellReader() {
    if (!QAccessible::isActive()) {
      m_described.reset();
      return;
    }
    QString described = WholeTextWhenCut(m_field);
    if (described == m_described) {
      return;
    }
    m_described = std::move(described);
    QAccessibleEvent changed(m_field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }

  QLineEdit* m_field;
  // The description a connected reader was last told of; none when no reader was there to hear
  // the last change.
  std::optional<QString> m_described;
};

}  // namespace

void ShowWholeTextWhenCut(QLineEdit* field) {
  if (ShowsWholeTextWhenCut(field)) {
    return;
  }
  new WholeTextTip(field);
  // Naming the box, or anything else that told assistive tools of it, has already given it Qt's
  // description of a line edit; the one asked for next is the program's, which gives the whole
  // text as the description.
  InstallAccessibleInterfaces();
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(field)));
}

bool ShowsWholeTextWhenCut(const QLineEdit* field) {
  return field->findChild<QObject*>(TipName(), Qt::FindDirectChildrenOnly) != nullptr;
}

QString WholeTextWhenCut(const QLineEdit* field) {
  return TextIsCut(field) ? field->text() : QString();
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
