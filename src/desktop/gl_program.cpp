// Linked GLSL programs.
#include "desktop/gl_program.h"

#include <stdexcept>
#include <vector>

namespace Desktop {
namespace {

/// The driver's log of a shader or a program, read with the matching pair of GL calls.
template <class GetParameter, class GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // The extra zero character keeps the buffer non-empty and terminated even when the reported
    // length is 0, so a string can be built from it.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    getLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader and has to be read before the shader is deleted.
        const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + log);
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (_program)
        glDeleteProgram(_program);
}

void GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    // The vertex shader is a bare GL name that nothing owns, so it must be deleted here when the
    // fragment stage throws.
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion; they go away together with the program, so no
    // path below has to free them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw std::runtime_error(std::string(name) + " program: " + log);
    }
    // The old program is replaced only after the new one has linked: a Build that throws leaves
    // the previous one usable.
    if (_program)
        glDeleteProgram(_program);
    _program = program;
}

GLint GlProgram::Uniform(const char* name) const {
    // Locations belong to the current program, so those fetched before another Build must be
    // fetched again.
    return glGetUniformLocation(_program, name);
}

} // namespace Desktop
