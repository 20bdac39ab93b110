/*
 * Builds shader programs, describes vertex layouts and sets up texture filtering for the render
 * passes. The functions act on whatever is bound in the current GL context, so a context must
 * exist and the order of binding matters.
 */
#include "engine/render/Gl.h"

#include <array>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace flushpoint {

// The one shared count, made on the first call; callers add to it through the reference.
GlBuilds& Builds() {
    static GlBuilds builds;
    return builds;
}

GlProgram::GlProgram(const char* vertex, const char* fragment, std::initializer_list<const char*> switches)
    : _name(glCreateProgram()) {
    ++Builds().programs;
    std::string header = "#version 300 es\nprecision highp float;\n";
    for (const char* name : switches) header += Concat("#define ", name, "\n");
    std::array<char, 2048> complaint{};
    for (const auto& [stage, body] : {std::pair(GL_VERTEX_SHADER, vertex), std::pair(GL_FRAGMENT_SHADER, fragment)}) {
        const GLuint shader = glCreateShader(stage);
        // The header goes first because `#version` must come before any other code. Null lengths
        // tell GL that both texts end in a zero.
        const std::array texts{header.c_str(), body};
        glShaderSource(shader, 2, texts.data(), nullptr);
        glCompileShader(shader);
        // The first log that is not empty is kept. Compile status is not checked here, as a shader
        // that failed also makes the link fail.
        if (!complaint[0]) glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        glAttachShader(_name, shader);
        // This only marks the shader, which lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    if (!complaint[0]) glGetProgramInfoLog(_name, complaint.size(), nullptr, complaint.data());
    throw Fault(Concat("The graphics driver refused a shader: ", complaint.data()));
}

void SetAttributes(GLuint first, std::initializer_list<int> parts, std::size_t offset, bool perInstance) {
    // Parts {3, 2} give a stride of 20 bytes, with the second attribute 12 bytes after the first.
    const auto stride = static_cast<GLsizei>(std::accumulate(parts.begin(), parts.end(), 0) * sizeof(float));
    for (const int count : parts) {
        glEnableVertexAttribArray(first);
        // With a buffer bound, GL reads this pointer as a byte offset into it; there is no other way to pass one.
        glVertexAttribPointer(first, count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        glVertexAttribDivisor(first++, perInstance);
        offset += count * sizeof(float);
    }
}

void BindSmooth(GLuint texture, GLint minification) {
    // The texture stays bound afterwards, and callers rely on that to fill it next.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace flushpoint
