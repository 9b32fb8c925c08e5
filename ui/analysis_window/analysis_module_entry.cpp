// The entry point of the analysis module, the one symbol it exports.
#include <QtGlobal>
#include <type_traits>

#include "analysis_window.h"

extern "C" Q_DECL_EXPORT vorlix::ui::AnalysisView* vorlix_create_analysis_view(
    const vorlix::ui::AnalysisInputs* inputs, QWidget* parent) {
  return new vorlix::ui::AnalysisWindow(*inputs, parent);
}

// The loader calls the entry through this type: a change of its parameters breaks the build here.
static_assert(
    std::is_same_v<decltype(&vorlix_create_analysis_view), vorlix::ui::CreateAnalysisViewFunction>);
