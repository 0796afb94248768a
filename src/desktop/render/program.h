#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace pelvaro {

// A pair of shaders. Their samplers `picture` and `detail` read texture units 0 and 1.
class Program {
public:
    // Throws std::runtime_error with the driver's complaint.
    Program(const std::string& vertexShader, const std::string& fragmentShader);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

}  // namespace pelvaro
