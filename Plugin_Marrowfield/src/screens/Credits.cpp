/*
 * Builds the credits as a scrolling list out of the interface string table. show() changes to the
 * credits sheet, finds or creates the list, and has addSections() fill it by trying numbered
 * string ids until one is missing. The list then gets a start position below its origin and a
 * target above it, and scrolls from one to the other.
 */
#include "screens/Credits.h"

#include "screens/MenuSheetBase.h"

#include "Loom/StringMultiTable.h"
#include "Wicker/ShapeManager.h"

namespace Mfd {

using Wicker::GUI::TextListFrame;

namespace {

constexpr const char* kListName = "textListFrame_Credits";
constexpr float kStartLinesDown = 10;
constexpr float kScrollSpeed = 0.1f;

std::string withThreeDigits(int number) {
    // 7 becomes "007" and 1000 stays "1000". The size test keeps the unsigned subtraction from
    // wrapping round when there are more than three digits.
    const std::string digits = std::to_string(number);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

/// Smaller and greyer than a title, which has the list's own look.
TextListFrame::ListEntry makeEntryRow(const Loom::ObjectName& id) {
    using Entry = TextListFrame::ListEntry;
    return {.stringTableID = id,
            .color = Ogre::ColourValue(0.8f, 0.8f, 0.8f),
            .fontScale = 0.8f,
            .flags = Entry::OwnColor | Entry::OwnFontScale};
}

/// False when there is no such entry.
bool addEntry(TextListFrame& list, const Loom::StringTable& strings, const std::string& section, int entry) {
    bool found = false;
    // The description comes above the name, and either one alone makes an entry. Entry 2 of the
    // first section looks for "ID_CREDITS_001_DESCRIPTION_002", then "ID_CREDITS_001_NAME_002".
    for (const char* kind : {"_DESCRIPTION_", "_NAME_"}) {
        const Loom::ObjectName id = section + kind + withThreeDigits(entry);
        if (strings.hasString(id)) {
            list.addListElement(makeEntryRow(id));
            found = true;
        }
    }
    return found;
}

void addSections(TextListFrame& list, const Loom::StringTable& strings) {
    for (int number = 1;; ++number) {
        const std::string section = "ID_CREDITS_" + withThreeDigits(number);
        if (!strings.hasString(section + "_TITLE"))
            return;
        list.addListElement({.stringTableID = section + "_TITLE"});
        for (int entry = 1; addEntry(list, strings, section, entry);)
            ++entry;
    }
}

Loom::UVector2 linesDown(const TextListFrame& list, float lines) {
    return {{0, 0}, list.getListElementSize().y * lines};
}

} // namespace

TextListFrame* Credits::show() {
    const Loom::StringTable* strings =
        Loom::StringMultiTable::getInstance().getStringTable(kInterfaceStrings);
    Wicker::GUI::Sheet* sheet = MenuSheetBase::getOrLoadSheet(MenuSheets::kCredits);
    // Checked before the transition, so a failure leaves the current sheet in place.
    if (!strings || !sheet)
        return nullptr;

    auto& shapes = Wicker::GUI::ShapeManager::getInstance();
    shapes.performTransitionToRootSheet(sheet);
    mListFrame = shapes.find<TextListFrame>(kListName);
    if (!mListFrame) {
        mListFrame = shapes.createAs<TextListFrame>(kListName, "TextListFrame");
        // A new shape joins the root sheet, which may still be the one that is fading out.
        sheet->addChild(mListFrame);
    }

    TextListFrame& list = *mListFrame;
    // The list may be left over from an earlier show(), and its rows would otherwise appear twice.
    list.clearElementList();
    list.setFirstDisplayedElementPosition(linesDown(list, kStartLinesDown));
    addSections(list, *strings);
    // Counted only after the rows are in, as the target depends on it. With 50 rows the list
    // travels from 10 lines down to 51 lines up, one more than its own length.
    const auto rowCount = static_cast<float>(list.getListElementCount());
    list.setDesiredFirstDisplayedElementPosition(linesDown(list, -(rowCount + 1)));
    list.setScrollSpeed(kScrollSpeed);
    return &list;
}

} // namespace Mfd
