#pragma once

#include "Loom/PropertyComponent.h"

#include <array>

namespace Loom {

/// "Talk": makes its owner a speaker. The class also keeps what holds for all spoken text.
class TalkComponent : public BuiltInComponent<ComponentType::Talk> {
public:
    using BuiltInComponent::BuiltInComponent;

    PropertyList getPropertyList() const override;

    const Ogre::ColourValue& getTalkColor() const { return mColor; }
    void setTalkColor(const Ogre::ColourValue& color) { mColor = color; }

    /// The name under which conversations know the speaker.
    const ObjectName& getSpeakerAlias() const { return mAlias; }
    void setSpeakerAlias(const ObjectName& alias) { mAlias = alias; }

    static bool getSubtitlesEnabled() { return sSubtitlesEnabled; }
    static void setSubtitlesEnabled(bool enabled) { sSubtitlesEnabled = enabled; }

    /// There are two places for spoken text, 0 and 1.
    static const UVector2& getTextPosition(unsigned index) { return sTextPositions.at(index); }
    static void setTextPosition(unsigned index, const UVector2& position) {
        sTextPositions.at(index) = position;
    }

private:
    static inline bool sSubtitlesEnabled = true;
    static inline std::array<UVector2, 2> sTextPositions;

    Ogre::ColourValue mColor = Ogre::ColourValue::White;
    ObjectName mAlias;
};

} // namespace Loom
