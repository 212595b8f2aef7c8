// Copying, moving, renaming and trashing the files a program names (entries 64–67): which
// file goes where, planned first so the host can show progress and stop between files, and
// one file's move at a time, all through the system layer.
#pragma once

#include "runtime/core/system/system_layer.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::runtime::core {

enum class TransferKind { Copy, Move, Rename, Trash };

// What 파일복사 and the others return (ㅍㅁ… codes): done, failed, cancelled by the user.
inline constexpr double kTransferDone = 0;
inline constexpr double kTransferFailed = 1;
inline constexpr double kTransferCancelled = 2;

struct TransferStep {
    std::filesystem::path from;
    std::filesystem::path to; // empty for the trash
    std::string name;         // the file's name as the program sees it (CP949)
};

// The files a source names — one file or folder, or with `*`/`?` in its last part every
// matching entry of that folder — each with where it goes: into the target when the target
// is an existing folder or several files match, else to the target itself; a rename's target
// without a folder stays in the source's folder. Empty when nothing matches.
std::vector<TransferStep> PlanTransfer(SystemLayer& system, std::string_view source, std::string_view target,
                                       TransferKind kind);
// Carries out one step (a folder is copied or moved with everything in it); false when it
// failed.
bool RunTransferStep(SystemLayer& system, const TransferStep& step, TransferKind kind);

} // namespace hanu::runtime::core
