/*
 * Joins the words of a version file and the compile date into one line, logs it and puts it on a
 * hidden text element.
 */
#include "app/BuildStamp.h"

#include "app/GameConstants.h"

#include "Loom/GUIWindowManager.h"
#include "Loom/Logging.h"

#include <fstream>

namespace Mfd {

namespace {

std::string getBuildText() {
    std::string text;
    // Each word gets a space before it, so "1.2 beta" becomes " 1.2 beta". Without the file the
    // loop never runs and only the date part remains.
    for (std::ifstream file("version"); file.good();) {
        std::string word;
        file >> word;
        text += ' ';
        text += word;
    }
    return text + "  (" __DATE__ ") (Strings Enabled)";
}

} // namespace

void createBuildStamp(std::string_view logSource) {
    const std::string text = getBuildText();
    Loom::logNotice(logSource, text);

    Loom::GUIWindow& stamp = *Loom::GUIWindowManager::getInstance().requestTextElement("build_stamp");
    // Relative part, then pixels: 16 from the left edge and 32 up from the bottom, which is the
    // element's height.
    stamp.setPosition({{0, 16}, {1, -32}});
    stamp.setSize(Loom::UVector2::pixels(400, 32));
    stamp.setFrameEnabled(false);
    stamp.setBackgroundEnabled(false);
    stamp.setHorizontalFormatting(Loom::GUIWindow::HorizontalTextFormatting::Left);
    stamp.setText(text);
    stamp.setFont("Veracruz-32");
    stamp.setVisibilityFlags(SceneFlag::kMenu);
    stamp.hide();
}

} // namespace Mfd
