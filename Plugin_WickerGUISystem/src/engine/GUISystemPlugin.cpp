/*
 * Brings the GUI into the engine and takes it out again. Installing registers the factories for
 * window elements and components; initialising creates the System and connects it to rendering, to
 * changes of the window size and to the game state manager. Drawing goes through either a render
 * queue listener or an engine event, and initGUI picks one of them. Shutting down takes the
 * listener away, uninstalling drops the connections, and the System itself lives until the plugin
 * is destroyed.
 */
#include "engine/GUISystemPlugin.h"

#include "Loom/Application.h"
#include "Loom/ComponentProvider.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/Logging.h"
#include "Loom/RenderTask.h"
#include "Theora/TheoraVideoManager.h"
#include "Wicker/EditingGameState.h"
#include "Wicker/FrameComponent.h"
#include "Wicker/FrameComponentDesc.h"
#include "Wicker/GUIRQListener.h"
#include "Wicker/HiddenObjectGameState.h"
#include "Wicker/Sheet.h"
#include "Wicker/SlideShowFrameComponent.h"
#include "Wicker/SlideShowFrameComponentDesc.h"
#include "Wicker/System.h"
#include "Wicker/TextFrameComponent.h"
#include "Wicker/TextFrameComponentDesc.h"
#include "Wicker/WickerGUIImageElement.h"
#include "Wicker/WickerGUITextElement.h"
#include "Wicker/WickerGUIVideoElement.h"

#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <tuple>

namespace Wicker::GUI {
namespace {

// Remembers what the listed variables hold at the moment an object of this type is constructed. A
// variable that is 1 then and is later set to 5 becomes 1 again on restore. A new static that
// games may write has to be added to the list below to be reset as well.
template <auto&... kVariables>
class InitialValues {
public:
    // The tie is a tuple of references, so assigning to it writes into the variables themselves.
    void restore() const { std::tie(kVariables...) = mValues; }

private:
    std::tuple<std::remove_reference_t<decltype(kVariables)>...> mValues{kVariables...};
};

/// A game writes these. The library stays loaded, and the next start has to find them as they were at first.
const InitialValues<Sheet::DefaultNativeResolution, Sheet::DefaultAlignment, Sheet::DefaultPivotAlignment,
                    Sheet::DefaultScaleMode, FrameComponent::DefaultEventListener,
                    FrameComponent::AutoResizeToNativeImageSize>
    kStaticDefaults;

// The provider takes over the factory. Component and Desc have to belong together, as the factory
// is typed on both.
template <class Component, class Desc>
void registerComponent() {
    Loom::logProgress("Wicker::GUI::GUISystemPlugin::install",
                      "  Registering ComponentFactory for Components of type '" +
                          Component::getComponentTypeName().toString() + "'");
    Loom::ComponentProvider::getInstance().registerFactory(
        std::make_unique<Loom::ComponentFactory<Component, Desc>>());
}

template <class State>
void createGameState() {
    // The factory has to be registered before the manager can create a state from it. The same
    // name serves for the factory and for the one instance made here.
    Loom::GameStateManager::registerObjectFactory<State>(State::kName);
    Loom::GameState* state = Loom::GameStateManager::getInstance().create(State::kName, State::kName);
    state->setSceneSettingFlags(Loom::GameState::kAllSceneSettingFlags);
    state->setCursorVisible(true);
}

} // namespace

GUISystemPlugin::GUISystemPlugin() = default;

// The windows go first, while the System still exists: as a member it is destroyed only after this
// body. The manager may already be gone, in which case there are no windows left to destroy here.
// The defaults are put back last, so nothing done while destroying windows can alter them again.
GUISystemPlugin::~GUISystemPlugin() {
    if (auto* windows = Loom::GUIWindowManager::getInstancePtr())
        windows->destroyAll();
    kStaticDefaults.restore();
}

const std::string& GUISystemPlugin::getName() const {
    static const std::string name = "GUISystemPlugin";
    return name;
}

// Only registers types. No System exists yet, so nothing here may create a window or a component.
void GUISystemPlugin::install() {
    Loom::GUIWindowManager::registerObjectFactory<WickerGUITextElement>(WickerGUITextElement::kTypeName);
    Loom::GUIWindowManager::registerObjectFactory<WickerGUIImageElement>(WickerGUIImageElement::kTypeName);
    Loom::GUIWindowManager::registerObjectFactory<WickerGUIVideoElement>(WickerGUIVideoElement::kTypeName);

    registerComponent<FrameComponent, FrameComponentDesc>();
    registerComponent<SlideShowFrameComponent, SlideShowFrameComponentDesc>();
    registerComponent<TextFrameComponent, TextFrameComponentDesc>();
}

void GUISystemPlugin::uninstall() {
    for (const char* kind : {WickerGUITextElement::kTypeName, WickerGUIImageElement::kTypeName,
                             WickerGUIVideoElement::kTypeName})
        Loom::GUIWindowManager::removeObjectFactory(kind);

    // The render and resize handlers use mSystem, so their connections are given up before the
    // plugin's destructor frees it. mRenderConnection is empty if the render queue listener was
    // chosen, and resetting it then does nothing.
    mRenderConnection.reset();
    mResizeConnection.reset();
    mGameStatesConnection.reset();
}

void GUISystemPlugin::initialise() {
    initGUI();
    // The path is built from the directory of the executable, so that loading the video plugin
    // does not depend on the working directory.
    Ogre::Root::getSingleton().loadPlugin(Loom::Application::getInstance().getExecutableDirectory() + '/' +
                                          Ogre::TheoraVideoManager::kPluginFileName);

    auto& windows = Loom::GUIWindowManager::getInstance();
    windows.setTextElementFactoryName(WickerGUITextElement::kTypeName);
    windows.setImageElementFactoryName(WickerGUIImageElement::kTypeName);

    // The game states are created through the manager, so they wait until it announces that it is
    // initialised.
    mGameStatesConnection = Loom::Object::Subscribe(Loom::GameStateManager::EventGameStateManagerInitialized,
                                                    this, &GUISystemPlugin::onGameStateManagerInitialized);
}

// Without simple rendering there is no listener and nothing to do, and the same holds for a second
// call. Otherwise the scene manager and the System both hold a plain pointer to the listener, so
// both have to let go of it before it is freed.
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
    // Comes before the hooks, as the listener takes a reference to the System and the handlers use
    // it without testing for null.
    mSystem = std::make_unique<System>();

    // The setting is read once, here. Subscribing to the event as well as adding the listener
    // would draw the GUI twice.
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
    // Done ahead of each drawing, so that a game state that became active since the last one is
    // taken into account.
    applySceneFlagsOfActiveGameState();
    mSystem->renderGUI(args.as<Loom::FloatEventArgs>().getValue());
    return false;
}

bool GUISystemPlugin::onWindowSizeChanged(const Loom::EventArgs& args) {
    mSystem->setArea(args.as<Loom::WindowSizeEventArgs>().getValue());
    return false;
}

bool GUISystemPlugin::onGameStateManagerInitialized(const Loom::EventArgs&) {
    createGameState<EditingGameState>();
    createGameState<HiddenObjectGameState>();
    return false;
}

} // namespace Wicker::GUI
