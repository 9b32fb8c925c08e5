/*
 * Installs an empty, process-wide SIGXFSZ handler, so control returns to the failing write.
 */
#include "app/file_size_limit.h"

#include <csignal>

namespace vorlix::app {
namespace {

void ReturnToTheWrite(int /*signal*/) {}

}  // namespace

void SurviveFileSizeLimit() {
  struct sigaction action = {};
  action.sa_handler = ReturnToTheWrite;
  sigemptyset(&action.sa_mask);
  // Restartable system calls interrupted by the signal resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace vorlix::app
