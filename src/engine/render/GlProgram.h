/*
 * Owns one GL program name and deletes it on destruction, so the context has to be current then.
 * Copying is disabled because two owners would delete the same name.
 */
#pragma once
// A linked GLSL program; compile and link errors are returned with the driver's log.

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace sup {

class GlProgram {
  public:
    static std::unique_ptr<GlProgram> Create(const char* vertex, const char* fragment,
                                             std::string& error);
    static std::unique_ptr<GlProgram> Create(const std::string& vertex,
                                             const std::string& fragment, std::string& error) {
        return Create(vertex.c_str(), fragment.c_str(), error);
    }
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    // Gives -1 for a name that is not an active uniform; the glUniform calls ignore that location.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

  private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace sup
