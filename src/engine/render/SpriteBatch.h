#pragma once

#include <array>
#include <vector>

#include "engine/render/Gl.h"

namespace flushpoint {

/// Collects flat quads and draws them in order, as few calls as their kinds and textures allow.
class SpriteBatch {
public:
    /// The swept kinds show only a share of a turn about their middle, as a radial fill does.
    enum class Kind { Flat, Panel, Picture, Glyph, Particle, SweptPanel, SweptPicture };

    /// What `place`, `edge` and `style` mean for each kind is in the shader.
    struct Corner {
        /// In clip space.
        Vec4 position;
        Vec4 place;
        Vec4 color;
        Vec4 edge;
        Vec4 style;
    };
    struct Material {
        Kind kind;
        GLuint texture = 0;
        /// Left, bottom, width and height in pixels; all zero for no clipping.
        glm::ivec4 scissor{0};

        bool operator==(const Material&) const = default;
    };

    SpriteBatch();

    /// The corners go round the quad.
    void Add(const Material& material, const std::array<Corner, 4>& corners);
    /// Adds a quad of every kind, squeezed to a point so that it covers nothing, each clipped and not: drawn, they
    /// have the driver finish every program of the batch in the state that the pass draws in.
    void AddEveryKind(GLuint picture, GLuint sheet);
    /// Gives the number of triangles.
    int Flush();

private:
    struct Run {
        Material material;
        int first;
        int count;
    };

    std::array<GlProgram, 7> _programs;
    GlVertexArray _layout;
    GlBuffer _buffer;
    std::vector<Corner> _corners;
    std::vector<Run> _runs;
};

inline Vec4 Premultiplied(Color color) { return Vec4(color.rgb, 1) * color.alpha; }

}  // namespace flushpoint
