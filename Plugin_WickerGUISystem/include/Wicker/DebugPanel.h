#pragma once

#include "Wicker/Frame.h"
#include "Wicker/OwnedShape.h"

#include <array>
#include <string>

namespace Wicker::GUI {

class TextFrame;

/// A window of statistics for developers, laid out by "debug_frame.gui_shape.xml". The ShapeManager has one,
/// hidden at first. While it is visible it is refreshed 24 times a second.
class DebugPanel {
public:
    DebugPanel();

    /// Null if it has been destroyed.
    Frame* getWidget() const { return mWidget; }
    void setVisible(bool visible);
    bool getVisible() const { return mWidget && mWidget->getVisible(); }

    /// Writes each statistic for which the layout has a text frame.
    void update();

private:
    enum Statistic {
        FrameRate,
        PolygonCount,
        TimeOfDay,
        CutsceneName,
        CutsceneTime,
        ConversationName,
        TextureMemory,
        MeshMemory,
        LevelName,
        PlayerPosition,
        StatisticCount,
    };

    bool onUpdate(const Loom::EventArgs&);
    bool onCloseButtonClicked(const Loom::EventArgs&);
    void show(Statistic statistic, const std::string& text);
    void showTimeOfDay();
    void showCutscene();

    OwnedShape<Frame> mWidget;
    std::array<Loom::WeakRef<TextFrame>, StatisticCount> mValueFrames;
    Loom::ConnectionPtr mCloseConnection;
    Loom::ConnectionPtr mUpdaterConnection;
};

} // namespace Wicker::GUI
