#pragma once

#include <QWidget>

namespace vorlix::ui {

// A page of the analysis window. The window answers every page it has made again whenever the
// main window's inputs may have changed, through this one call.
class AnalysisTab : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Answers again from the page's own fields and the main window's current inputs.
  virtual void refresh() = 0;
};

}  // namespace vorlix::ui
