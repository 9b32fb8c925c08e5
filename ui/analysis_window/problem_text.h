#pragma once

#include <QString>
#include <string_view>

#include "core/analysis.h"

namespace vorlix::ui {

// What the analysis tabs say when their inputs have no answer. Only the road speed differs
// between them (measured in one tab, aimed at in the other), so each tab gives its own text for
// it; the problems of the bike read the same everywhere.
QString ProblemText(core::AnalysisProblem problem, int configuration,
                    std::string_view roadSpeedNotPositive);

}  // namespace vorlix::ui
