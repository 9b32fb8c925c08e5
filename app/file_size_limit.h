#pragma once

namespace vorlix::app {

// Under a file size limit (ulimit -f), a write past it sends SIGXFSZ, whose default ends the
// process at once, the window and every setup not yet saved with it. Caught instead, the write
// fails with EFBIG, and the save reports it as any failed write (the previous file is kept).
// A handler rather than SIG_IGN: a caught signal goes back to its default in the programs this
// one starts (the browser of the banner), where an ignored one would stay ignored.
void SurviveFileSizeLimit();

}  // namespace vorlix::app
