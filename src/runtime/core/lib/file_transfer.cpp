/*
 * Turns a program's source and target paths into host-path steps and carries out one step at a
 * time. PlanTransfer expands a wildcard in the source's last part against its folder, sorts the
 * matches and gives each its destination. The caller then passes each step to RunTransferStep with
 * the same kind.
 */
#include "runtime/core/lib/file_transfer.h"

#include "runtime/core/lib/wildcard.h"

#include <algorithm>

namespace hanu::runtime::core {
namespace {

namespace fs = std::filesystem;

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// The last part of a program path ('/' or '\' separated) and the folder before it.
std::pair<std::string, std::string> SplitLast(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos)
        return {{}, std::string(path)};
    return {std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
}

bool Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error)
        return true;
    // Another file system: copied, then removed.
    error.clear();
    // When rename fails, as it does across file systems, the source is copied and then removed; a
    // failed copy leaves the source in place.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        return false;
    fs::remove_all(from, error);
    return !error;
}

} // namespace

std::vector<TransferStep> PlanTransfer(SystemLayer& system, std::string_view source, std::string_view target,
                                       TransferKind kind) {
    std::vector<TransferStep> steps;
    const auto [folderPart, namePart] = SplitLast(source);
    std::error_code error;
    if (HasWildcard(namePart)) {
        const fs::path folder = system.hostPath(folderPart.empty() ? std::string(".") : folderPart);
        // An error opening or stepping through the folder ends the listing with the matches found
        // so far.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            // Each host name is turned into the program's form, so the pattern is matched in the
            // same form it was written in.
            const std::string name = system.programPath(it->path().filename());
            if (WildcardMatches(namePart, name))
                steps.push_back({it->path(), {}, name});
        }
        std::sort(steps.begin(), steps.end(), [](const TransferStep& a, const TransferStep& b) { return a.from < b.from; });
    } else {
        const fs::path file = system.hostPath(source);
        // symlink_status makes a link count as present even when what it points to is missing.
        if (fs::exists(fs::symlink_status(file, error)))
            steps.push_back({file, {}, namePart});
    }
    if (kind == TransferKind::Trash || steps.empty())
        return steps;
    fs::path to = system.hostPath(target);
    if (kind == TransferKind::Rename && SplitLast(target).first.empty())
        to = steps.front().from.parent_path() / system.hostPath(target).filename();
    // Several matches always go into the target as a folder: *.txt matching a.txt and b.txt with
    // target out gives out/a.txt and out/b.txt.
    const bool intoFolder = fs::is_directory(to, error) || steps.size() > 1;
    for (TransferStep& step : steps)
        step.to = intoFolder ? to / step.from.filename() : to;
    return steps;
}

bool RunTransferStep(SystemLayer& system, const TransferStep& step, TransferKind kind) {
    std::error_code error;
    switch (kind) {
    case TransferKind::Trash: return system.moveToTrash(step.from);
    case TransferKind::Move:
    case TransferKind::Rename: return Move(step.from, step.to);
    case TransferKind::Copy:
        if (fs::is_directory(step.from, error)) {
            fs::copy(step.from, step.to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
            return !error;
        }
        return fs::copy_file(step.from, step.to, fs::copy_options::overwrite_existing, error) && !error;
    }
    return false;
}

} // namespace hanu::runtime::core
