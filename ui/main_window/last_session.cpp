/*
 * Writes the texts of both configurations to the setup store as the program ends. Two triggers
 * lead to the same method: an event filter on the window catches its closing, and the
 * application's aboutToQuit signal covers an ending without it.
 */
#include "ui/main_window/last_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <string_view>

#include "ui/configuration/configuration_reader.h"
#include "ui/toolkit/field_text.h"

namespace vorlix::ui {
namespace {

constexpr std::string_view kNotKept =
    "Vorlix : la dernière session n'a pas été gardée dans %1 : %2";

}  // namespace

LastSession::LastSession(const ConfigurationReader& inputs, const QString& storePath,
                         QWidget* window)
    : QObject(window), m_inputs(inputs), m_storePath(storePath) {
  window->installEventFilter(this);
  connect(qApp, &QCoreApplication::aboutToQuit, this, &LastSession::keep);
}

bool LastSession::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    keep();
  }
  // The event is passed on unhandled, so the window still closes whatever became of the save.
  return QObject::eventFilter(watched, event);
}

void LastSession::keep() {
  if (m_forgone) {
    return;
  }
  std::array<core::SetupTexts, storage::kConfigurations> texts;
  for (int configuration = 1; configuration <= storage::kConfigurations; ++configuration) {
    texts[static_cast<std::size_t>(configuration - 1)] = m_inputs.texts(configuration);
  }
  // Tried once: the window closing and the application quitting come a moment apart.
  if (m_kept == texts) {
    return;
  }
  // Noted before the save, so that a failed one is not tried again on quitting unless a text has
  // changed since.
  m_kept = texts;
  storage::SetupStore store(m_storePath);
  const QString problem = store.keepLastSession(texts, m_inputs.io().decimalSeparator()).reason;
  if (!problem.isEmpty()) {
    // One arg call fills both places at once, so a "%2" inside the path stays as it is.
    std::fprintf(stderr, "%s\n",
                 qPrintable(QString::fromUtf8(kNotKept).arg(QDir::toNativeSeparators(m_storePath),
                                                            problem)));
  }
}

}  // namespace vorlix::ui
