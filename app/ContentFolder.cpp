/*
 * Picks the folder a run reads its game data from, testing each candidate for the one file that
 * marks it as content. Choose goes from the folder named on the command line to those around the
 * program's own path, which ProgramFile supplies, and last to a path fixed at compile time. The
 * first match wins, and an empty optional tells the caller that no content was found.
 */
#include "app/ContentFolder.h"

#include "engine/core/Log.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

bool ContentFolder::Holds(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload returns false for a missing or unreadable path instead of throwing.
    return fs::is_regular_file(folder / "Scenes" / "build.json", ec);
}

std::optional<std::string> ContentFolder::Choose(const std::string& given, const fs::path& program) {
    std::error_code ec;
    if (!given.empty()) {
        if (!Holds(given)) {
            engine::Log::Error("--content-dir {}: no game content there (it needs Scenes/build.json)", given);
            return std::nullopt;
        }
        const fs::path absolute = fs::absolute(given, ec);
        engine::Log::Info("Content from {} (--content-dir)", absolute.string());
        return absolute.string();
    }
    if (!program.empty()) {
        const fs::path beside = program.parent_path();
        // For /a/build/bin/x this tries /a/build/bin/content, then /a/build/content, then
        // /a/content.
        for (const fs::path& candidate : {beside / "content", beside.parent_path() / "content",
                                          beside.parent_path().parent_path() / "content"}) {
            if (!Holds(candidate)) continue;
            // Resolves links for the log and the result; if that fails, the candidate, already
            // known to hold content, is used as it stands.
            const fs::path found = fs::weakly_canonical(candidate, ec);
            engine::Log::Info("Content from {}", (ec ? candidate : found).string());
            return (ec ? candidate : found).string();
        }
    }
    const std::string built = ZESTO_CONTENT_DIR;
    if (!Holds(built)) {
        engine::Log::Error("No game content beside the program ({}) nor where it was built ({}); "
                           "give the folder with --content-dir",
                           program.empty() ? std::string("unknown") : program.parent_path().string(), built);
        return std::nullopt;
    }
    engine::Log::Warning("No game content beside the program ({}); using the folder it was built from, {}",
                         program.empty() ? std::string("unknown") : program.parent_path().string(), built);
    return built;
}

fs::path ContentFolder::ProgramFile() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

}  // namespace app
