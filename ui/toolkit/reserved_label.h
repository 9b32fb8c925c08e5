#pragma once

#include <QLabel>
#include <QStringList>
#include <memory>

namespace vorlix::ui {

// A label that keeps in its layout the room of the texts it may show, whichever it shows or
// none: at the width the layout gives it, it is as tall as the tallest of them, and where it does
// not wrap, as wide as the widest. A line whose text comes, goes or changes then moves nothing
// below or beside it. A text longer than those reserved takes the room it needs.
class ReservedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ReservedLabel(QWidget* parent);
  ~ReservedLabel() override;

  // The texts whose room the label keeps, each as it would show it, its numbers as wide as they
  // come.
  void reserveRoomFor(const QStringList& texts);

  // A label that wraps is as tall as its width lets it be, whether it was given a text yet or
  // not: QLabel says so only once it has been.
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The label as it would be with `text`, to measure it: same font, wrapping and margins.
  QLabel& measure(const QString& text) const;

  QStringList m_reserved;
  mutable std::unique_ptr<QLabel> m_measure;
  // The height of the reserved texts at the width last asked for: a layout asks often.
  mutable int m_measuredWidth = -1;
  mutable int m_measuredHeight = 0;
};

}  // namespace vorlix::ui
