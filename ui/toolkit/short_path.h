#pragma once

#include <QString>

namespace vorlix::ui {

// A file's path cut to what a short message can show, its folder's last part and its name, in
// the system's separators: "…/Documents/tableau.csv"; a path with nothing more before that folder
// ("/tmp/tableau.csv") is shown whole.
QString ShortPath(const QString& path);

}  // namespace vorlix::ui
