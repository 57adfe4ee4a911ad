// A linked GLSL program and the locations of its uniforms, looked up once.
#pragma once

#include <string>

#include <epoxy/gl.h>

namespace Desktop {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Throws `std::runtime_error` with the driver's log when a stage does not compile or the program does not link.
    void Build(const char* name, const char* vertexSource, const char* fragmentSource);
    GLuint Id() const { return _program; }
    /// -1 for a uniform the program does not use (setting it then does nothing).
    GLint Uniform(const char* name) const;

private:
    GLuint _program = 0;
};

} // namespace Desktop
