/*
 * Resolves data paths against one process-wide override string, or against the compiled-in
 * directory while that string is empty.
 */
#include "engine/platform/Content.h"

#include <filesystem>

namespace engine {
namespace {

std::string& Override() {
    // Built on first use, whatever the order of static initialisation.
    static std::string root;
    return root;
}

}  // namespace

std::string Content::Root() { return Override().empty() ? std::string(ZESTO_CONTENT_DIR) : Override(); }

void Content::SetRoot(std::string root) { Override() = std::move(root); }

std::string Content::Path(std::string_view relative) {
    return (std::filesystem::path(Root()) / std::filesystem::path(relative)).string();
}

}  // namespace engine
