/*
 * Gathers quads as triangles in one list of corners, next to a list of runs that each cover a
 * stretch of it with one material. Flush uploads the corners once, draws the runs in the order
 * they were added, and empties both lists for the next round.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/Shaders.h"

namespace flushpoint {

namespace {

GlProgram ProgramFor(const char* kind, const char* sweep = "WHOLE") {
    return {Shaders::kSpriteVertex, Shaders::kSpriteFragment, {kind, sweep}};
}

}  // namespace

// The programs must stand in the order of Kind, because Flush picks one by the kind's number.
SpriteBatch::SpriteBatch()
    : _programs{
          ProgramFor("FLAT"),     ProgramFor("PANEL"),          ProgramFor("PICTURE"),         ProgramFor("GLYPH"),
          ProgramFor("PARTICLE"), ProgramFor("PANEL", "SWEPT"), ProgramFor("PICTURE", "SWEPT")} {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Five attributes of four floats, matching the five vectors of Corner in order.
    SetAttributes(0, {4, 4, 4, 4, 4});
}

void SpriteBatch::Add(const Material& material, const std::array<Corner, 4>& corners) {
    // Compares with the last run only. Joining an earlier run of the same material would draw this
    // quad beneath those added in between.
    if (_runs.empty() || _runs.back().material != material)
        _runs.push_back({material, static_cast<int>(_corners.size()), 0});
    for (const int corner : {0, 1, 2, 0, 2, 3}) _corners.push_back(corners[corner]);
    _runs.back().count += 6;
}

void SpriteBatch::AddEveryKind(GLuint picture, GLuint sheet) {
    const Corner point{Vec4(0), Vec4(0), Vec4(0), Vec4(0), Vec4(0)};
    for (const glm::ivec4 scissor : {glm::ivec4(0), glm::ivec4(0, 0, 1, 1)}) {
        for (std::size_t kind = 0; kind < _programs.size(); ++kind) {
            const auto each = static_cast<Kind>(kind);
            const bool pictured = each == Kind::Picture || each == Kind::SweptPicture;
            const GLuint texture = pictured ? picture : each == Kind::Glyph ? sheet : 0;
            Add({each, texture, scissor}, {point, point, point, point});
        }
    }
}

int SpriteBatch::Flush() {
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _buffer, _corners, GL_STREAM_DRAW);
    for (const auto& [material, first, count] : _runs) {
        _programs[static_cast<std::size_t>(material.kind)].Use();
        // Kinds without a texture carry 0 and leave the current binding alone.
        if (material.texture) glBindTexture(GL_TEXTURE_2D, material.texture);
        const glm::ivec4 box = material.scissor;
        if (box != glm::ivec4(0)) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box.x, box.y, box.z, box.w);
        }
        glDrawArrays(GL_TRIANGLES, first, count);
        // Keeps one run's clipping from reaching the next run or whatever is drawn after the
        // batch.
        glDisable(GL_SCISSOR_TEST);
    }
    const int triangles = static_cast<int>(_corners.size() / 3);
    _corners.clear();
    _runs.clear();
    return triangles;
}

}  // namespace flushpoint
