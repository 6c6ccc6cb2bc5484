#pragma once

#include "Loom/ObjectName.h"
#include "Loom/Ptr.h"
#include "Loom/WeakRef.h"
#include "Wicker/FrameComponent.h"

#include <map>
#include <vector>

namespace Mfd {

using NameList = std::vector<Loom::ObjectName>;

/// The things that the player has to find in a scene.
///
/// As the GUI components' DefaultEventListener it swallows the mouse events of every game object that is
/// neither searched for nor flagged IgnoreHiddenObjectList. Copies of a list share its entries.
class HiddenObjectList : public Wicker::GUI::FrameComponent::EventListener, public Loom::Trackable {
public:
    /// The query flag of game objects that answer the mouse whether or not they are searched for.
    static constexpr unsigned IgnoreHiddenObjectList = 0x400;
    /// As a count of entries; so is any other number below 1.
    static constexpr int kAllEntries = -1;

    /// One kind of thing.
    struct Entry {
        /// Also the id of the text that the HUD shows.
        Loom::ObjectName typeName;
        /// The objects still to be found; none for a text entry.
        NameList gameObjectNameList;
    };

    using EntryList = std::vector<Loom::Ptr<Entry>>;

    class Listener {
    public:
        virtual void onListChanged(HiddenObjectList* list) = 0;
        /// The name is empty for an object that was in no entry.
        virtual void onEntryFound(const Loom::ObjectName& typeName) = 0;
        virtual ~Listener() = default;
    };

    HiddenObjectList() = default;
    HiddenObjectList(const HiddenObjectList&) = default;
    HiddenObjectList& operator=(const HiddenObjectList&) = default;
    /// Stops being the DefaultEventListener.
    ~HiddenObjectList() override;

    /// Adds an object of the main level to the entry named by its interaction component's descriptive name.
    void addObject(const Loom::ObjectName& objectName);
    /// The player has found it. Its entry goes with its last object.
    void removeObject(const Loom::ObjectName& objectName);
    void addTextEntry(const Loom::ObjectName& text);
    /// Removes the first entry of that type name, of whichever kind.
    void removeTextEntry(const Loom::ObjectName& text);
    void clear();

    /// These look at the first `count` entries.
    bool isGameObjectInList(const Loom::ObjectName& objectName, int count = kAllEntries) const;
    bool isTypeInList(const Loom::ObjectName& typeName, int count = kAllEntries) const;

    /// How many entries, from the first, are searched for at a time.
    void setDefaultSearchRadius(int count) { mDefaultSearchRadius = count; }
    int getDefaultSearchRadius() const { return mDefaultSearchRadius; }

    void setListener(Listener* listener) { mListener = listener; }

    const EntryList& getEntries() const { return mEntries; }
    int getEntryCount() const { return static_cast<int>(mEntries.size()); }

    /// The entries alone; the search radius is not stored.
    void serialize(Loom::Serializer& serializer);

    bool onEntered(Loom::GameObject* owner, const Loom::EventArgs&) override { return swallows(*owner); }
    bool onLeft(Loom::GameObject* owner, const Loom::EventArgs&) override { return swallows(*owner); }
    bool onPressed(Loom::GameObject* owner, const Loom::EventArgs&) override { return swallows(*owner); }
    bool onReleased(Loom::GameObject* owner, const Loom::EventArgs&) override { return swallows(*owner); }
    bool onClicked(Loom::GameObject* owner, const Loom::EventArgs&) override { return swallows(*owner); }
    bool onDoubleClicked(Loom::GameObject* owner, const Loom::EventArgs&) override {
        return swallows(*owner);
    }
    bool onTripleClicked(Loom::GameObject* owner, const Loom::EventArgs&) override {
        return swallows(*owner);
    }
    bool onQuadrupleClicked(Loom::GameObject* owner, const Loom::EventArgs&) override {
        return swallows(*owner);
    }

private:
    bool swallows(const Loom::GameObject& object) const;
    EntryList::iterator findType(const Loom::ObjectName& typeName);
    void notifyChanged();
    void notifyFound(const Loom::ObjectName& typeName);

    int mDefaultSearchRadius = 6;
    EntryList mEntries;
    Listener* mListener = nullptr;
};

/// By the name of a level, or by the name under which a script stored a copy.
using HiddenObjectListMap = std::map<Loom::ObjectName, HiddenObjectList>;

} // namespace Mfd
