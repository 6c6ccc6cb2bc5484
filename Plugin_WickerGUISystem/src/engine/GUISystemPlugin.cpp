#include "engine/GUISystemPlugin.h"

#include "Loom/Application.h"
#include "Loom/Logging.h"
#include "Loom/RenderTask.h"
#include "Loom/ScopedValue.h"
#include "Wicker/Sheet.h"
#include "Wicker/System.h"
#include "Wicker/TextFrame.h"
#include "core/GUIRQListener.h"

#include <OgreSceneManager.h>

namespace Wicker::GUI {
namespace {

/// Gives a variable its present value back in the end.
template <auto& kVariable>
struct Restored {
    Loom::ScopedValue<std::remove_reference_t<decltype(kVariable)>> value{kVariable, kVariable};
};

} // namespace

/// A game writes these. The library may stay loaded, and the next start has to find them as they were.
struct GUISystemPlugin::StaticDefaults {
    Restored<Sheet::DefaultNativeResolution> nativeResolution;
    Restored<Sheet::DefaultAlignment> alignment;
    Restored<Sheet::DefaultPivotAlignment> pivotAlignment;
    Restored<Sheet::DefaultScaleMode> scaleMode;
    Restored<Frame::FRAME_MIN_FILTER_DEFAULT> frameFilter;
    Restored<TextFrame::TEXTFRAME_MIN_FILTER_DEFAULT> textFilter;
};

GUISystemPlugin::GUISystemPlugin() : mStaticDefaults(std::make_unique<StaticDefaults>()) {}

GUISystemPlugin::~GUISystemPlugin() = default;

const std::string& GUISystemPlugin::getName() const {
    static const std::string name = "GUISystemPlugin";
    return name;
}

void GUISystemPlugin::install() {}

void GUISystemPlugin::uninstall() {
    mRenderConnection.reset();
    mResizeConnection.reset();
}

void GUISystemPlugin::initialise() {
    initGUI();
}

void GUISystemPlugin::shutdown() {
    if (!mRenderQueueListener)
        return;
    Loom::Application::getInstance().getSceneManager()->removeRenderQueueListener(mRenderQueueListener.get());
    mSystem->setRenderQueueListener(nullptr);
    mRenderQueueListener.reset();
}

void GUISystemPlugin::initGUI() {
    constexpr int kRenderPriority = 100;

    Loom::logProgress("Wicker::GUI::GUISystemPlugin::initGUI", "Bringing up the GUI subystem...");
    mSystem = std::make_unique<System>();

    if (Loom::RenderTask::getSimpleRenderingEnabled()) {
        mRenderQueueListener =
            std::make_unique<GUIRQListener>(*mSystem, Ogre::RENDER_QUEUE_OVERLAY,
                                            GUIRQListener::DrawAt::QueueStart, GUIRQListener::Passes::Single);
        mSystem->setRenderQueueListener(mRenderQueueListener.get());
        Loom::Application::getInstance().getSceneManager()->addRenderQueueListener(
            mRenderQueueListener.get());
    } else {
        mRenderConnection = Loom::Object::Subscribe(Loom::RenderTask::EventCanRenderGUI, this,
                                                    &GUISystemPlugin::onCanRenderGUI, kRenderPriority);
    }
    mResizeConnection = Loom::Object::Subscribe(Loom::Application::EventWindowSizeChanged, this,
                                                &GUISystemPlugin::onWindowSizeChanged);
}

bool GUISystemPlugin::onCanRenderGUI(const Loom::EventArgs& args) {
    applySceneFlagsOfActiveGameState();
    mSystem->renderGUI(args.as<Loom::FloatEventArgs>().getValue());
    return false;
}

bool GUISystemPlugin::onWindowSizeChanged(const Loom::EventArgs& args) {
    mSystem->setArea(args.as<Loom::WindowSizeEventArgs>().getValue());
    return false;
}

} // namespace Wicker::GUI
