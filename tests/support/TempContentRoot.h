#pragma once

#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

namespace testsupport {

// A content folder of the test's own: made empty, set as the content root, and removed (with
// the resource cache emptied and the root put back) when the test ends.
class TempContentRoot {
public:
    explicit TempContentRoot(const std::string& prefix = "zesto-content") : folder_(prefix) {
        engine::Resources::UnloadAll();
        engine::Content::SetRoot(folder_.Path().string());
    }
    ~TempContentRoot() {
        engine::Resources::UnloadAll();
        engine::Content::SetRoot("");
    }
    TempContentRoot(const TempContentRoot&) = delete;
    TempContentRoot& operator=(const TempContentRoot&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }
    // Writes a file below the content root, making its folders.
    void Write(const std::string& relative, const std::string& text) const { folder_.WriteFile(relative, text); }

private:
    TempFolder folder_;
};

}  // namespace testsupport
