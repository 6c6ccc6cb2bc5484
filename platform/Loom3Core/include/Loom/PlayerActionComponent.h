#pragma once

#include "Loom/GameObject.h"
#include "Loom/InteractionComponent.h"

namespace Loom {

/// "PlayerAction": what the player holds (the slave object) and what it is used on (the master object).
/// It forgets an object that is destroyed.
class PlayerActionComponent : public BuiltInComponent<ComponentType::PlayerAction> {
public:
    static Property& ActionFlags;

    using BuiltInComponent::BuiltInComponent;

    PropertyList getPropertyList() const override;

    unsigned getActionFlags() const { return mFlags; }
    void setActionFlags(unsigned flags) { mFlags = flags; }

    bool isTicking() const { return mTicking; }
    void setTicking(bool ticking) { mTicking = ticking; }

    GameObject* getSlaveObject() const { return mSlave; }
    void setSlaveObject(GameObject* object) { mSlave = object; }

    GameObject* getMasterObject() const { return mMaster; }
    void setMasterObject(GameObject* object) { mMaster = object; }

    /// The interaction component of the object last acted on.
    InteractionComponent* getLastInteractor() const { return mLastInteractor; }
    void setLastInteractor(GameObject* object);

    /// Uses the slave object on the master object: runs the master's use script or, without one, the
    /// script function onUse. False, with nothing done, when either object is missing.
    bool _triggerAction();

private:
    unsigned mFlags = 1;
    bool mTicking = true;
    WeakRef<GameObject> mSlave;
    WeakRef<GameObject> mMaster;
    WeakRef<InteractionComponent> mLastInteractor;
};

} // namespace Loom
