// The whole-project listing: every command text of the project in one read-only text. The
// blocks are produced window by window (the window's own events, then each object in
// creation order) and each new block goes on top, so the text reads backwards from the last
// object of the last window; the init commands come right below the title block.
#pragma once

#include "objects/component.h"
#include "project/io_form.h"

#include <functional>
#include <string>

namespace hanu::project {

class TInOutObject;

// Reads one window for the listing.
using WindowVisitor = std::function<void(const objects::Component& window)>;
// Gives a window that is not loaded to `read` while it is loaded for the purpose, and
// releases it afterwards. A window that cannot be loaded is not given.
using InactiveWindowLoader = std::function<void(TIOForm& record, const WindowVisitor& read)>;

// The listing (CP949, lines separated by CR LF) of the project as it stands: its name, init
// commands and windows in list order, the inactive ones through `loadInactive`.
std::string CommandListing(const TInOutObject& project, const InactiveWindowLoader& loadInactive);

// Loads an inactive window from its file and releases it behind the barrier once read. A
// file that cannot be read is reported in the error box and its window left out.
InactiveWindowLoader LoadFromWindowFile(TInOutObject& project);

// What the whole-project listing command does to the project: the global variables are
// cleared and every loaded window forgets its undo information; then the listing, with
// the inactive windows read from their files.
std::string WholeProjectListing(TInOutObject& project);

} // namespace hanu::project
