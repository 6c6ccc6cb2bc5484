/*
 * Runs a frame and turns the GUI's batches of vertices back into quads that a test can compare by
 * corners, texels, colour and texture. quads() goes through batches(), whose frame has to run
 * first, since the vertices are then read from the live GUI and not from a copy. The rest starts
 * the plug-in and feeds it layouts as numbered files.
 */
#include "support/GuiTest.h"

#include <OgreTexture.h>

#include <algorithm>

using namespace Wicker::GUI;

namespace {

// The member pointers choose the pair of coordinates: x and y for the screen, u and v for the
// texture. The span must not be empty.
Box boundsOf(std::span<const Vertex> vertices, float Vertex::*x, float Vertex::*y) {
    const auto [left, right] = std::ranges::minmax(vertices, {}, x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, y);
    return {left.*x, top.*y, right.*x, bottom.*y};
}

Box toTexels(const Box& uv, const Ogre::Texture& texture) {
    const Ogre::Vector2 size = Loom::Rect2D{texture.getWidth(), texture.getHeight()}.asVector2();
    return {uv.left * size.x - kTexelShift, uv.top * size.y - kTexelShift, uv.right * size.x - kTexelShift,
            uv.bottom * size.y - kTexelShift};
}

// The colour is that of the first vertex, so a gradient across the quad does not show. Without a
// texture the texels stay all zero.
Quad makeQuad(std::span<const Vertex> vertices, const Ogre::Texture* texture, unsigned batch) {
    return {.box = boundsOf(vertices, &Vertex::x, &Vertex::y),
            .texels = texture ? toTexels(boundsOf(vertices, &Vertex::u, &Vertex::v), *texture) : Box{},
            .argb = toVertexColour(vertices.front().colour),
            .texture = texture ? texture->getName() : "",
            .batch = batch};
}

} // namespace

bool Box::operator==(const Box& other) const {
    return Loom::Math::roughlyEquals({left, top}, {other.left, other.top}) &&
           Loom::Math::roughlyEquals({right, bottom}, {other.right, other.bottom});
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << '(' << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ')';
}

void GuiTest::startGui(const std::vector<std::string>& otherPlugins) {
    std::vector<std::string> plugins{"Plugin_WickerGUISystem"};
    plugins.insert(plugins.end(), otherPlugins.begin(), otherPlugins.end());
    start(plugins);
    gui().setCheckCachedFrames(true);
}

Shape& GuiTest::loadLayout(std::string_view xml) {
    // Counting up first gives "layout1", then "layout2", so a second layout in one test does not
    // overwrite the first.
    const std::string fileName = "layout" + std::to_string(++mLayoutCount) + ".gui_shape.xml";
    writeResource(fileName, xml);
    return *shapes().loadLayout(fileName);
}

std::string GuiTest::at(float x, float y, float width, float height) {
    using Loom::UVector2;
    // The spaces at both ends let further attributes be joined on directly.
    return " Position='" + Loom::toString(UVector2::pixels(x, y)) + "' Rectangle='0,0 0,0 " +
           Loom::toString(UVector2::pixels(width, height)) + "' ";
}

std::vector<GUIRenderOperationData> GuiTest::batches() {
    frame(0);
    return {gui().getBatches().begin(), gui().getBatches().end()};
}

std::vector<Quad> GuiTest::quads() {
    std::vector<Quad> result;
    unsigned batchIndex = 0;
    for (const GUIRenderOperationData& batch : batches()) {
        for (unsigned i = 0; i < batch.getVertexCount(); i += kVerticesPerQuad)
            result.push_back(makeQuad(gui().getVertices().subspan(batch.vertexStart + i, kVerticesPerQuad),
                                      batch.materialData->getTexture().get(), batchIndex));
        // Counts batches without vertices too, so that the number stays an index into batches().
        ++batchIndex;
    }
    return result;
}
