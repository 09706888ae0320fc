/*
 * Holds one process-wide root path, initially ZESTO_CONTENT_DIR, and joins relative paths to it.
 */
#include "engine/data/ContentRoot.h"

#ifndef ZESTO_CONTENT_DIR
#define ZESTO_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

std::filesystem::path& Current() {
    static auto* root = new std::filesystem::path(ZESTO_CONTENT_DIR);
    return *root;
}

}  // namespace

std::filesystem::path ContentRoot::Get() { return Current(); }
void ContentRoot::Set(std::filesystem::path root) { Current() = std::move(root); }
void ContentRoot::Reset() { Current() = ZESTO_CONTENT_DIR; }
// An absolute argument replaces the root, as the path operator / does.
std::filesystem::path ContentRoot::Path(std::string_view relative) { return Current() / relative; }

}  // namespace engine
