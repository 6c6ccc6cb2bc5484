/*
 * Keeps an ordered list of entries, each a type name with the objects still to be found under it,
 * and reports changes to one listener. The adding, removing and clearing methods end in
 * notifyChanged or notifyFound, while serialize tells the listener nothing. Order matters, because
 * the mouse filter looks at the first entries only: when an early entry goes, a later one comes
 * into play.
 */
#include "screens/HiddenObjectList.h"

#include "screens/SceneLookup.h"

#include "Loom/GameObject.h"
#include "Loom/InteractionComponent.h"
#include "Loom/Serializer.h"

#include <algorithm>
#include <span>

namespace Mfd {

using Wicker::GUI::FrameComponent;

namespace {

using EntryPtr = Loom::Ptr<HiddenObjectList::Entry>;

std::span<const EntryPtr> firstOf(std::span<const EntryPtr> entries, int count) {
    // With eight entries, a count of 6 gives the first six, while 0, -1, 8 or 20 gives all eight.
    return count >= 1 && count < std::ssize(entries) ? entries.first(count) : entries;
}

bool holds(const HiddenObjectList::Entry& entry, const Loom::ObjectName& objectName) {
    return std::ranges::count(entry.gameObjectNameList, objectName) > 0;
}

} // namespace

HiddenObjectList::~HiddenObjectList() {
    if (FrameComponent::DefaultEventListener == this)
        FrameComponent::DefaultEventListener = nullptr;
}

void HiddenObjectList::addObject(const Loom::ObjectName& objectName) {
    const Loom::GameObject* object = findInMainLevel(objectName);
    const auto* interaction = object ? object->getComponent<Loom::InteractionComponent>() : nullptr;
    if (!interaction)
        return;

    const Loom::ObjectName& typeName = interaction->getDescriptiveName();
    auto entry = findType(typeName);
    // Inserting at the end returns the place of the new entry, so the push_back below serves new
    // and existing entries alike. Three objects of one type end up as one entry with three names.
    if (entry == mEntries.end())
        entry = mEntries.insert(entry, Loom::makePtr<Entry>(typeName, NameList()));
    else if (holds(**entry, objectName))
        return;
    (*entry)->gameObjectNameList.push_back(objectName);
    notifyChanged();
}

void HiddenObjectList::removeObject(const Loom::ObjectName& objectName) {
    Loom::ObjectName found;
    for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
        NameList& names = (*entry)->gameObjectNameList;
        // std::erase moves elements while it compares, so it gets a copy: the argument may be a
        // name inside this very vector.
        if (std::erase(names, Loom::ObjectName(objectName)) == 0)
            continue;
        found = (*entry)->typeName;
        if (names.empty()) {
            // Erasing invalidates the loop's iterator, so the loop has to end here.
            mEntries.erase(entry);
            break;
        }
    }
    notifyFound(found);
}

void HiddenObjectList::addTextEntry(const Loom::ObjectName& text) {
    mEntries.push_back(Loom::makePtr<Entry>(text, NameList()));
    notifyChanged();
}

void HiddenObjectList::removeTextEntry(const Loom::ObjectName& text) {
    const Loom::ObjectName found = text; // the argument may be the entry's own
    if (const auto entry = findType(text); entry != mEntries.end())
        mEntries.erase(entry);
    notifyFound(found);
}

void HiddenObjectList::clear() {
    mEntries.clear();
    notifyChanged();
}

bool HiddenObjectList::isGameObjectInList(const Loom::ObjectName& objectName, int count) const {
    return std::ranges::any_of(firstOf(mEntries, count),
                               [&](const EntryPtr& entry) { return holds(*entry, objectName); });
}

bool HiddenObjectList::isTypeInList(const Loom::ObjectName& typeName, int count) const {
    return std::ranges::count(firstOf(mEntries, count), typeName, &Entry::typeName) > 0;
}

void HiddenObjectList::serialize(Loom::Serializer& serializer) {
    serializer.serializeSequence(mEntries, [&](EntryPtr& entry) {
        // The elements are pointers, so loading fills a new Entry and leaves alone the old one,
        // which a copy of the list may share.
        if (serializer.isLoading())
            entry = Loom::makePtr<Entry>();
        serializer.transfer(entry->typeName);
        serializer.serializeSequence(entry->gameObjectNameList);
    });
}

bool HiddenObjectList::swallows(const Loom::GameObject& object) const {
    // With the default radius of 6, an object of the seventh entry is swallowed until an earlier
    // entry goes. Text entries take up places too.
    return !(object.getQueryFlags() & IgnoreHiddenObjectList) &&
           !isGameObjectInList(object.getName(), mDefaultSearchRadius);
}

HiddenObjectList::EntryList::iterator HiddenObjectList::findType(const Loom::ObjectName& typeName) {
    return std::ranges::find(mEntries, typeName, &Entry::typeName);
}

void HiddenObjectList::notifyChanged() {
    if (mListener)
        mListener->onListChanged(this);
}

void HiddenObjectList::notifyFound(const Loom::ObjectName& typeName) {
    // The find is reported first, so the listener hears of it before it redraws the shorter list.
    if (mListener)
        mListener->onEntryFound(typeName);
    notifyChanged();
}

} // namespace Mfd
