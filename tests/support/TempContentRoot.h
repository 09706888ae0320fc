#pragma once

#include "engine/data/Resources.h"
#include "engine/platform/Content.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// A content folder of the test's own: made empty, set as the content root, and removed (with
// the resource cache emptied and the root put back) when the test ends.
class TempContentRoot {
public:
    explicit TempContentRoot(const std::string& prefix = "zesto-content") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) root_ = pattern;
        engine::Content::SetRoot(root_.string());
    }
    ~TempContentRoot() {
        engine::Resources::UnloadAll();
        engine::Content::SetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContentRoot(const TempContentRoot&) = delete;
    TempContentRoot& operator=(const TempContentRoot&) = delete;

    const std::filesystem::path& Path() const { return root_; }
    // Writes a file below the content root, making its folders.
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace testsupport
