/*
 * Compiles two shaders and links them into a program, or throws with what the driver said about
 * both stages and the link.
 */
#include "desktop/render/program.h"

#include <array>
#include <stdexcept>

namespace pelvaro {
namespace {

using Complaint = std::array<char, 1024>;

// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Complaint complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes when its program does.
    glDeleteShader(shader);
    return complaint.data();
}

}  // namespace

Program::Program(const std::string& vertexShader, const std::string& fragmentShader)
    : name_(glCreateProgram()) {
    // A failed compilation is not checked here: it makes the link fail, and the exception then
    // carries these logs.
    std::string complaints = attach(name_, GL_VERTEX_SHADER, vertexShader);
    complaints += attach(name_, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Complaint complaint{};
        glGetProgramInfoLog(name_, complaint.size(), nullptr, complaint.data());
        // The destructor does not run for an object whose constructor throws.
        glDeleteProgram(name_);
        throw std::runtime_error("OpenGL refuses a shader: " + complaints + complaint.data());
    }
    // glUniform1i sets the program in use. `picture` needs no call, as samplers start at unit 0.
    use();
    glUniform1i(uniform("detail"), 1);
}

}  // namespace pelvaro
