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

#include <bit>
#include <cstddef>

namespace Wicker::GUI {
namespace {

constexpr unsigned short kSource = 0;
constexpr std::size_t kTextureUnit = 0;

/// To the bytes red, green, blue, alpha.
std::uint32_t swapRedAndBlue(std::uint32_t argb) {
    return (argb & 0xFF00FF00u) | std::rotl(argb & 0x00FF00FFu, 16);
}

/// OpenGL samples at the centres of pixels, so coordinates that are shifted would blur the picture.
Ogre::Vector2 texelShiftOf(const MaterialData& material) {
    const Ogre::TexturePtr& texture = material.getTexture();
    if (!texture)
        return {0, 0};
    return kTexelShift / Loom::Rect2D{texture->getWidth(), texture->getHeight()}.asVector2();
}

void convert(std::span<const Vertex> vertices, Vertex* out, Ogre::Vector2 toClip, Ogre::Vector2 texelShift) {
    const Ogre::Vector2 kClipTopLeft(-1, 1);
    for (const Vertex& vertex : vertices)
        *out++ = {.x = vertex.x * toClip.x + kClipTopLeft.x,
                  .y = vertex.y * toClip.y + kClipTopLeft.y,
                  .z = -1,
                  .colour = swapRedAndBlue(vertex.colour),
                  .u = vertex.u - texelShift.x,
                  .v = vertex.v - texelShift.y};
}

/// Also switches the fog off.
void setMatrices(Ogre::RenderSystem& renderSystem, const Ogre::Matrix4& view,
                 const Ogre::Matrix4& projection) {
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
void initRenderStates(Ogre::RenderSystem& renderSystem, Ogre::Viewport& viewport) {
    renderSystem._setViewport(&viewport);
    setMatrices(renderSystem, Ogre::Matrix4::IDENTITY, Ogre::Matrix4::IDENTITY);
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
    blending.sourceFactor = blending.sourceFactorAlpha = Ogre::SBF_SOURCE_ALPHA;
    blending.destFactor = blending.destFactorAlpha = Ogre::SBF_ONE_MINUS_SOURCE_ALPHA;
    renderSystem.setColourBlendState(blending);
}

void restoreRenderStates(Ogre::RenderSystem& renderSystem, const Ogre::Viewport& viewport) {
    renderSystem.setScissorTest(false);
    bindPrograms(renderSystem, MaterialPass());
    if (const Ogre::Camera* camera = viewport.getCamera())
        setMatrices(renderSystem, camera->getViewMatrix(/*ownFrustumOnly=*/true),
                    camera->getProjectionMatrixWithRSDepth());
}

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
}

void BatchRenderer::initVertexData(unsigned maxVertices) {
    Ogre::VertexDeclaration& declaration = *mVertexData.vertexDeclaration;
    declaration.addElement(kSource, offsetof(Vertex, x), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration.addElement(kSource, offsetof(Vertex, colour), Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
    declaration.addElement(kSource, offsetof(Vertex, u), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    createBuffer(maxVertices);
}

void BatchRenderer::createBuffer(std::size_t maxVertices) {
    mBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        sizeof(Vertex), maxVertices, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
    mVertexData.vertexBufferBinding->setBinding(kSource, mBuffer);
}

void BatchRenderer::upload(std::span<const Vertex> vertices, Batches batches, const Loom::Rect2D& area) {
    if (vertices.empty())
        return;
    if (vertices.size() > mBuffer->getNumVertices())
        createBuffer(std::bit_ceil(vertices.size()));

    const Ogre::HardwareBufferLockGuard lock(mBuffer, 0, vertices.size_bytes(),
                                             Ogre::HardwareBuffer::HBL_DISCARD);
    const Ogre::Vector2 toClip = Ogre::Vector2(2, -2) / area.asVector2();
    for (const GUIRenderOperationData& batch : batches)
        convert(vertices.subspan(batch.vertexStart, batch.getVertexCount()),
                static_cast<Vertex*>(lock.pData) + batch.vertexStart, toClip,
                texelShiftOf(*batch.materialData));
}

void BatchRenderer::draw(Batches batches, const Loom::Rect2D& area) {
    Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    if (!renderSystem || batches.empty())
        return;

    Ogre::Viewport& viewport = *Loom::Application::getInstance().getRenderWindow()->getViewport(0);
    initRenderStates(*renderSystem, viewport);
    for (const GUIRenderOperationData& batch : batches) {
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
        mSampler.setAddressingMode(batch.addressingMode);
        mSampler.setFiltering(batch.minFilter, Ogre::FO_LINEAR, Ogre::FO_NONE);
        renderSystem._setSampler(kTextureUnit, mSampler);
    }
    bindPrograms(renderSystem, *batch.materialPass);

    mVertexData.vertexStart = batch.vertexStart;
    mVertexData.vertexCount = batch.getVertexCount();
    Ogre::RenderOperation operation;
    operation.vertexData = &mVertexData;
    operation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    operation.useIndexes = false;
    renderSystem._render(operation);
}

} // namespace Wicker::GUI
