#include "analysis_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace vorlix::ui {

AnalysisView* OpenAnalysisView(const QString& modulePath, const AnalysisInputs& inputs,
                               QWidget* parent, QString* error) {
  QLibrary module(modulePath);
  // Every symbol is bound as the module loads, so that a missing one is reported here rather
  // than in the middle of drawing a curve.
  module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  auto create = reinterpret_cast<CreateAnalysisViewFunction>(module.resolve(kCreateAnalysisView));
  if (create == nullptr) {
    *error = module.errorString();
    return nullptr;
  }
  return create(&inputs, parent);
}

QString AnalysisModulePath() {
  // The program's own folder, read from the running binary, and never the working folder or the
  // environment: the module is the one installed with the program.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(VORLIX_ANALYSIS_MODULE));
}

}  // namespace vorlix::ui
