#pragma once

#include <string>

namespace engine {

// One linked GL program. Build logs the compiler's message and gives false on a failure.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* name) const;
    bool Valid() const { return program_ != 0; }

private:
    unsigned program_ = 0;
};

}  // namespace engine
