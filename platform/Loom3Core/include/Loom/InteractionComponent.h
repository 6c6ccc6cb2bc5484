#pragma once

#include "Loom/PropertyComponent.h"
#include "Loom/ScriptObjectProxy.h"

namespace Loom {

/// "Interaction": makes its owner something that the player can act on, and names the scripts for that.
class InteractionComponent : public BuiltInComponent<ComponentType::Interaction> {
public:
    /// The key of the descriptive name in a description's property map.
    static constexpr const char* kDescriptiveNameKey = "DescriptiveName";

    static const ObjectName EventActionPerformed;
    static Property& InteractionFlags;

    using BuiltInComponent::BuiltInComponent;

    PropertyList getPropertyList() const override;

    /// What kind of thing the owner is: the id of a string.
    const ObjectName& getDescriptiveName() const { return mDescriptiveName; }
    void setDescriptiveName(const ObjectName& name) { mDescriptiveName = name; }

    /// ObjectName::DEFAULT when none was set.
    ObjectName getDefaultInteractionCursor() const {
        return mCursor.isValid() ? mCursor : ObjectName::DEFAULT;
    }
    void setDefaultInteractionCursor(const ObjectName& image) { mCursor = image; }

    /// For a left click with nothing held.
    const ObjectName& getDefaultActionScriptName() const { return mDefaultActionScript; }
    void setDefaultActionScriptName(const ObjectName& name) { mDefaultActionScript = name; }

    /// For a right click.
    const ObjectName& getGameMessageScriptName() const { return mGameMessageScript; }
    void setGameMessageScriptName(const ObjectName& name) { mGameMessageScript = name; }

    /// For a held object that is used on the owner.
    const ObjectName& getUseScriptName() const { return mUseScript; }
    void setUseScriptName(const ObjectName& name) { mUseScript = name; }

    /// Null unless a script object is named; the scripts above are then its methods.
    const ScriptObjectProxy* getScriptProxy() const { return mProxy.name.isValid() ? &mProxy : nullptr; }
    const ObjectName& getScriptObjectName() const { return mProxy.name; }
    void setScriptObjectName(const ObjectName& name) { mProxy.name = name; }

    /// The player can act on the owner when these share a bit with the player's action flags.
    unsigned getInteractionFlags() const { return mFlags; }
    void setInteractionFlags(unsigned flags) { mFlags = flags; }

    bool isIgnored() const { return mIgnored; }
    void setIgnored(bool ignored) { mIgnored = ignored; }

private:
    ObjectName mDescriptiveName;
    ObjectName mCursor;
    ObjectName mDefaultActionScript;
    ObjectName mGameMessageScript;
    ObjectName mUseScript;
    ScriptObjectProxy mProxy;
    unsigned mFlags = 1;
    bool mIgnored = false;
};

} // namespace Loom
