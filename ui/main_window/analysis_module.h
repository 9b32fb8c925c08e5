#pragma once

#include <QString>

class QWidget;

namespace vorlix::ui {

class AnalysisInputs;

// The analysis window as the main window drives it. The window, and Qt Charts with it, lives in
// a module of its own that is loaded on the first "Analyse", so that the program starts without
// them and a rider who never opens the window never loads them.
class AnalysisView {
 public:
  AnalysisView() = default;
  AnalysisView(const AnalysisView&) = delete;
  AnalysisView& operator=(const AnalysisView&) = delete;

  // Answers every tab again from the main window's current inputs.
  virtual void refresh() = 0;
  // The window itself, a child of the main window that owns it.
  virtual QWidget* widget() = 0;

 protected:
  // Deleted with its window, by the window's parent.
  virtual ~AnalysisView() = default;
};

// The module's one entry point, which makes the window.
using CreateAnalysisViewFunction = AnalysisView* (*)(const AnalysisInputs* inputs, QWidget* parent);
inline constexpr char kCreateAnalysisView[] = "vorlix_create_analysis_view";

// Loads the module at `modulePath` (once for the session: it stays loaded) and makes the window.
// Null when the module cannot be loaded, with the loader's reason in `error`.
AnalysisView* OpenAnalysisView(const QString& modulePath, const AnalysisInputs& inputs,
                               QWidget* parent, QString* error);

// The program's own module, found from the program's folder as both are installed.
QString AnalysisModulePath();

}  // namespace vorlix::ui
