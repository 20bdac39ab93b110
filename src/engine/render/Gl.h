#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"

namespace flushpoint {

/// What the renderer has handed the driver to build or keep since the process began. A software rasteriser takes
/// a visible moment over each, so a scene builds all of its own while it loads and nothing while it plays.
struct GlBuilds {
    /// Each compiles two shaders and links them.
    int programs = 0;
    /// Vertex and index buffers that are kept, as against those filled anew each frame.
    int meshes = 0;
    /// Pictures and letters drawn into textures.
    int pictures = 0;

    bool operator==(const GlBuilds&) const = default;
};
GlBuilds& Builds();

/// Owns one OpenGL name.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    ~GlName() { Delete(1, &_name); }
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};
using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

class GlProgram {
public:
    /// Both sources get the version line and a `#define` for each of the switches.
    GlProgram(const char* vertex, const char* fragment, std::initializer_list<const char*> switches = {});
    ~GlProgram() { glDeleteProgram(_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_name); }
    // These set uniforms of the program in use.
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Vec4* values, int count) const { glUniform4fv(Find(name), count, &values->x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(_name, name); }

    GLuint _name;
};

/// Describes consecutive float attributes of the bound buffer, each with the given number of parts.
void SetAttributes(GLuint first, std::initializer_list<int> parts, std::size_t offset = 0, bool perInstance = false);

/// Binds the texture and has it filtered smoothly, without repeating.
void BindSmooth(GLuint texture, GLint minification = GL_LINEAR);

template <class Items>
void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    if (usage != GL_STREAM_DRAW) ++Builds().meshes;
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

}  // namespace flushpoint
