#pragma once

#include <QGroupBox>
#include <optional>

namespace vorlix::ui {

// A captioned frame drawn flat in its own back colour, with an etched border and the caption
// on its top edge, so that labels on the frame's colour blend into it. (The platform style
// would shade the inside of a group box and leave the labels standing out.)
// The caption has a font of its own, so that a bold caption leaves the frame's font, which
// the controls on it inherit, as it was.
class Frame : public QGroupBox {
  Q_OBJECT

 public:
  Frame(const QString& caption, QWidget* parent);

  [[nodiscard]] QFont captionFont() const { return m_captionFont.value_or(font()); }
  void setCaptionFont(const QFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QFont> m_captionFont;
};

}  // namespace vorlix::ui
