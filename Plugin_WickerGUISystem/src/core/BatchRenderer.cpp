/*
 * Keeps the GUI's vertices in one buffer and draws them in batches through Ogre's render system. A
 * writer calls open() for room, growRoom() when it runs short, and close() with the number of
 * vertices written; draw() then sets its render states, draws ranges of that buffer and puts some
 * states back. Where the room lies depends on mMode: in the buffer's own system memory, in a
 * buffer locked from open() to close(), or in an array that close() copies to the buffer. mRoom is
 * the current room in all three modes, and growing replaces it, so a span from before must not be
 * used afterwards.
 */
#include "core/BatchRenderer.h"

#include "Loom/Application.h"
#include "Wicker/MaterialData.h"
#include "Wicker/MaterialPass.h"

#include <OgreCamera.h>
#include <OgreGpuProgram.h>
#include <OgreHardwareBufferManager.h>
#include <OgreRenderOperation.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace Wicker::GUI {
namespace {

constexpr unsigned short kSource = 0;
constexpr std::size_t kTextureUnit = 0;

/// OpenGL samples at the centres of pixels, so coordinates that are shifted would blur the picture: the
/// texture matrix takes the shift out again.
Ogre::Matrix4 textureMatrixOf(const MaterialData& material) {
    const Ogre::TexturePtr& texture = material.getTexture();
    if (!texture)
        return Ogre::Matrix4::IDENTITY;
    // Dividing by the size turns texels into texture coordinates: in a texture 256 wide, one texel
    // is 1/256.
    const Ogre::Vector2 shift =
        kTexelShift / Loom::Rect2D{texture->getWidth(), texture->getHeight()}.asVector2();
    Ogre::Matrix4 matrix = Ogre::Matrix4::IDENTITY;
    matrix.makeTrans(-shift.x, -shift.y, 0);
    return matrix;
}

/// From the pixels of the GUI's area, y downwards, to clip space; every z becomes -1.
Ogre::Matrix4 pixelsToClipSpace(const Loom::Rect2D& area) {
    // In an area of 800 by 600, the point (200, 150) becomes (200 * 2/800 - 1, 150 * -2/600 + 1) =
    // (-0.5, 0.5). The negative y scale turns the axis upwards.
    const Ogre::Vector2 scale = Ogre::Vector2(2, -2) / area.asVector2();
    return {scale.x, 0,       0, -1, //
            0,       scale.y, 0, 1,  //
            0,       0,       0, -1, //
            0,       0,       0, 1};
}

/// Also switches the fog off.
void setMatrices(Ogre::RenderSystem& renderSystem, const Ogre::Matrix4& view,
                 const Ogre::Matrix4& projection) {
    // Constants are counted in rows of four floats, and a matrix takes four rows, hence the steps
    // of 4.
    enum Constant : std::size_t { World = 0, View = 4, Projection = 8 };

    const Ogre::GpuProgramParametersPtr& parameters =
        renderSystem.getFixedFunctionParams(Ogre::TVC_NONE, Ogre::FOG_NONE);
    parameters->setConstant(World, Ogre::Matrix4::IDENTITY);
    parameters->setConstant(View, view);
    parameters->setConstant(Projection, projection);
    renderSystem.applyFixedFunctionParams(parameters, Ogre::GPV_GLOBAL | Ogre::GPV_PER_OBJECT);
}

void bindProgram(Ogre::RenderSystem& renderSystem, Ogre::GpuProgramType type,
                 const Ogre::GpuProgramPtr& program) {
    // A missing or unsupported program also removes the one bound before, which would otherwise go
    // on to process this batch.
    if (program && program->isSupported())
        renderSystem.bindGpuProgram(program->_getBindingDelegate());
    else if (renderSystem.isGpuProgramBound(type))
        renderSystem.unbindGpuProgram(type);
}

void bindPrograms(Ogre::RenderSystem& renderSystem, const MaterialPass& pass) {
    bindProgram(renderSystem, Ogre::GPT_VERTEX_PROGRAM, pass.getVertexProgram());
    bindProgram(renderSystem, Ogre::GPT_FRAGMENT_PROGRAM, pass.getFragmentProgram());
}

void modulateTextureByVertexColour(Ogre::RenderSystem& renderSystem) {
    // Colour and alpha are separate blend stages, so both are set; a vertex alpha of 0.5 then
    // halves the texture's alpha.
    for (const Ogre::LayerBlendType type : {Ogre::LBT_COLOUR, Ogre::LBT_ALPHA}) {
        auto mode = Ogre::LayerBlendModeEx();
        mode.blendType = type;
        mode.operation = Ogre::LBX_MODULATE;
        mode.source1 = Ogre::LBS_TEXTURE;
        mode.source2 = Ogre::LBS_DIFFUSE;
        renderSystem._setTextureBlendMode(kTextureUnit, mode);
    }
}

/// Flat and alpha-blended, whatever the scene has left behind.
void initRenderStates(Ogre::RenderSystem& renderSystem, Ogre::Viewport& viewport,
                      const Ogre::Matrix4& projection) {
    renderSystem._setViewport(&viewport);
    setMatrices(renderSystem, Ogre::Matrix4::IDENTITY, projection);
    renderSystem.setLightingEnabled(false);
    renderSystem._setDepthBufferParams(/*depthTest=*/false, /*depthWrite=*/false);
    renderSystem._setDepthBias(0, 0);
    renderSystem._setCullingMode(Ogre::CULL_NONE);
    renderSystem.setShadingType(Ogre::SO_GOURAUD);
    renderSystem._setPolygonMode(Ogre::PM_SOLID);
    renderSystem._setAlphaRejectSettings(Ogre::CMPF_ALWAYS_PASS, 0, /*alphaToCoverage=*/false);

    renderSystem._setTextureCoordCalculation(kTextureUnit, Ogre::TEXCALC_NONE);
    renderSystem._setTextureCoordSet(kTextureUnit, 0);
    renderSystem._setTextureMatrix(kTextureUnit, Ogre::Matrix4::IDENTITY);
    modulateTextureByVertexColour(renderSystem);
    renderSystem._disableTextureUnitsFrom(kTextureUnit + 1);

    Ogre::ColourBlendState blending;
    // A source of alpha 0.25 gives a quarter of the result and what is already there gives three
    // quarters.
    blending.sourceFactor = blending.sourceFactorAlpha = Ogre::SBF_SOURCE_ALPHA;
    blending.destFactor = blending.destFactorAlpha = Ogre::SBF_ONE_MINUS_SOURCE_ALPHA;
    renderSystem.setColourBlendState(blending);
}

void restoreRenderStates(Ogre::RenderSystem& renderSystem, const Ogre::Viewport& viewport) {
    // The last batch may have left its scissor rectangle, texture matrix and programs in force.
    renderSystem.setScissorTest(false);
    renderSystem._setTextureMatrix(kTextureUnit, Ogre::Matrix4::IDENTITY);
    bindPrograms(renderSystem, MaterialPass());
    // The viewport may have no camera; the matrices then stay as the GUI set them.
    if (const Ogre::Camera* camera = viewport.getCamera())
        setMatrices(renderSystem, camera->getViewMatrix(/*ownFrustumOnly=*/true),
                    camera->getProjectionMatrixWithRSDepth());
}

// The rectangle holds left, top, right and bottom in GUI pixels. With an area 800 wide and a
// viewport 1600 wide, 200 becomes 400, while -50 is clamped to 0 and 900 to 1600. Edges are
// rounded one by one, so rectangles that share an edge still share it afterwards.
Ogre::Rect toViewport(const Ogre::Vector4& rect, const Loom::Rect2D& area, const Ogre::Viewport& viewport) {
    const auto edge = [](float position, std::uint32_t areaLength, int viewportLength) {
        const float fraction = Loom::Math::clamp(position / static_cast<float>(areaLength), 0, 1);
        return Loom::Math::round(fraction * static_cast<float>(viewportLength));
    };
    const int width = viewport.getActualWidth();
    const int height = viewport.getActualHeight();
    return {edge(rect.x, area.width, width), edge(rect.y, area.height, height),
            edge(rect.z, area.width, width), edge(rect.w, area.height, height)};
}

} // namespace

BatchRenderer::BatchRenderer(unsigned maxVertices) {
    initVertexData(maxVertices);
    if (mBuffer->isSystemMemory()) {
        // Such memory stays where it is for as long as the buffer lives, locked or not: the lock only hands
        // out its address.
        mRoom = lockBuffer(Ogre::HardwareBuffer::HBL_NORMAL);
        mBuffer->unlock();
    } else {
        // There is no lasting address here: open() locks the buffer each time, and the room is
        // valid only until the unlock.
        mMode = Mode::Straight;
    }
}

BatchRenderer::~BatchRenderer() {
    if (mBuffer->isLocked())
        mBuffer->unlock();
}

void BatchRenderer::initVertexData(unsigned maxVertices) {
    Ogre::VertexDeclaration& declaration = *mVertexData.vertexDeclaration;
    // The offsets come from Vertex itself, so the declaration follows when its members move; their
    // types must still match the ones named here.
    declaration.addElement(kSource, offsetof(Vertex, x), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration.addElement(kSource, offsetof(Vertex, colour), Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
    declaration.addElement(kSource, offsetof(Vertex, u), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    createBuffer(maxVertices);
}

void BatchRenderer::createBuffer(std::size_t maxVertices) {
    mBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        sizeof(Vertex), maxVertices, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
    // Binding to the same source replaces the former buffer, so mVertexData refers to the new one
    // from here on.
    mVertexData.vertexBufferBinding->setBinding(kSource, mBuffer);
}

std::span<Vertex> BatchRenderer::lockBuffer(Ogre::HardwareBuffer::LockOptions options) {
    return {static_cast<Vertex*>(mBuffer->lock(options)), mBuffer->getNumVertices()};
}

// Returns true only if the mode changed. Nothing is copied between the buffer and the array then,
// so the room cannot be relied on to hold the earlier vertices. A buffer in system memory needs no
// switch, since its contents can stay in place.
bool BatchRenderer::setKeepsVertices(bool keep) {
    if (mMode == Mode::MainMemory || keep == (mMode == Mode::Copied))
        return false;
    // Only a straight room holds a lock, and it has to be released before the mode that tells so
    // is changed.
    if (mOpen && mMode == Mode::Straight)
        mBuffer->unlock();
    mOpen = false;
    mMode = keep ? Mode::Copied : Mode::Straight;
    if (keep) {
        // The array never shrinks, and it offers at least as much room as the buffer.
        mArray.resize(std::max(mArray.size(), mBuffer->getNumVertices()));
        mRoom = mArray;
    }
    return true;
}

std::span<Vertex> BatchRenderer::open(Writing writing) {
    // Opening again before close() returns the same room without a second lock, whatever the new
    // argument says. In the other modes the room is already in place.
    if (!std::exchange(mOpen, true) && mMode == Mode::Straight)
        // Moved vertices keep their colours and texture coordinates.
        mRoom = lockBuffer(writing == Writing::Anew ? Ogre::HardwareBuffer::HBL_DISCARD
                                                    : Ogre::HardwareBuffer::HBL_NORMAL);
    return mRoom;
}

std::span<Vertex> BatchRenderer::growRoom(std::size_t count) {
    // At least doubles, then rounds up to a power of two: a room of 1000 asked for 1200 takes
    // max(1200, 2000) and gets 2048; asked for 5000, it gets 8192. Repeated small requests thus
    // reallocate rarely.
    const std::size_t size = std::bit_ceil(std::max(count, 2 * mRoom.size()));
    if (mMode == Mode::Copied) {
        mArray.resize(size); // the buffer follows at close
        mRoom = mArray;
    } else if (mMode == Mode::Straight) {
        // The room must be open, as the old lock is given up here. The vertices written so far are
        // not carried over, and mOutgrown records that the buffer was replaced.
        mBuffer->unlock();
        createBuffer(size);
        mRoom = lockBuffer(Ogre::HardwareBuffer::HBL_DISCARD);
        mOutgrown = true;
    } else {
        // Keeps the old buffer alive until the copy below is done: createBuffer() overwrites
        // mBuffer, while mRoom still points into the old memory.
        const Ogre::HardwareVertexBufferSharedPtr old = mBuffer;
        createBuffer(size);
        const std::span<Vertex> room = lockBuffer(Ogre::HardwareBuffer::HBL_NORMAL);
        mBuffer->unlock();
        std::ranges::copy(mRoom, room.begin());
        mRoom = room;
    }
    return mRoom;
}

// Without an open room it does nothing, so a repeated call does no harm. The count matters only
// for a copied room, where it limits the upload; a count of 0 uploads nothing.
void BatchRenderer::close(std::size_t count) {
    if (!std::exchange(mOpen, false))
        return;
    if (mMode == Mode::Straight) {
        mBuffer->unlock();
    } else if (mMode == Mode::Copied && count > 0) {
        // Takes the array's whole size, not just the count, so that the next slightly larger text
        // or frame still fits.
        if (count > mBuffer->getNumVertices()) // the array has grown
            createBuffer(mArray.size());
        mBuffer->writeData(0, count * sizeof(Vertex), mRoom.data(), /*discardWholeBuffer=*/true);
    }
}

// Call it after close(), since a buffer that is still locked cannot be drawn from. Batches are
// drawn in the given order without a depth test, so later ones cover earlier ones. With no batches
// the render states stay untouched.
void BatchRenderer::draw(Batches batches, const Loom::Rect2D& area) {
    Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    if (!renderSystem || batches.empty())
        return;

    Ogre::Viewport& viewport = *Loom::Application::getInstance().getRenderWindow()->getViewport(0);
    initRenderStates(*renderSystem, viewport, pixelsToClipSpace(area));
    for (const GUIRenderOperationData& batch : batches) {
        // Set for each batch, even to off, so that no batch is cut by the rectangle of the one
        // before.
        renderSystem->setScissorTest(batch.scissorEnabled, toViewport(batch.scissorRect, area, viewport));
        drawBatch(*renderSystem, batch);
    }
    restoreRenderStates(*renderSystem, viewport);
}

void BatchRenderer::drawBatch(Ogre::RenderSystem& renderSystem, const GUIRenderOperationData& batch) {
    if (batch.primitiveCount == 0)
        return;

    const Ogre::TexturePtr& texture = batch.materialData->getTexture();
    renderSystem._setTexture(kTextureUnit, texture != nullptr, texture);
    if (texture) {
        renderSystem._setTextureMatrix(kTextureUnit, textureMatrixOf(*batch.materialData));
        mSampler.setAddressingMode(batch.addressingMode);
        // The batch chooses only how the texture is shrunk; enlarging is linear, and no mipmaps
        // are used.
        mSampler.setFiltering(batch.minFilter, Ogre::FO_LINEAR, Ogre::FO_NONE);
        renderSystem._setSampler(kTextureUnit, mSampler);
    }
    bindPrograms(renderSystem, *batch.materialPass);

    // All batches share the one vertex buffer; only this range moves from batch to batch.
    mVertexData.vertexStart = batch.vertexStart;
    mVertexData.vertexCount = batch.getVertexCount();
    Ogre::RenderOperation operation;
    operation.vertexData = &mVertexData;
    operation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    // Without indices each triangle brings its own three vertices, so a rectangle of two triangles
    // takes six.
    operation.useIndexes = false;
    renderSystem._render(operation);
}

} // namespace Wicker::GUI
