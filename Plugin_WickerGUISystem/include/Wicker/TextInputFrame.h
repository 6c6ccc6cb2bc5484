#pragma once

#include "Wicker/TextFrame.h"

namespace Wicker::GUI {

/// An edit box: while it is the active shape, typing changes its text at a blinking caret.
class TextInputFrame : public TextFrame {
public:
    /// The virtual keys that it answers to. It fires no EventPressed.
    enum VirtualKey : unsigned { KeyLeft = 204, KeyRight, KeyEnd, KeyHome, KeyDelete };

    explicit TextInputFrame(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit TextInputFrame(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;

    /// A Unicode code point; 8 is Backspace.
    void injectChar(unsigned character) override;
    void onPressed(unsigned virtualKey) override;
    void onUpdate(unsigned updateFlags, float timeStep, const Ogre::Vector2& cursor) override;

    void queueForRendering(float timeStep, unsigned visibilityMask) override;

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onActivated() override;
    void _onDeactivated() override;
    void _notifyFontChanged() override;

private:
    static constexpr float kFirstBlinkSeconds = 0.5f;
    static constexpr float kBlinkSeconds = 0.65f;

    void createCaret();
    void dressCaret();
    void placeCaret();
    void restartBlinking();
    /// The text may have been set from outside since the caret last moved.
    void keepCaretInText();
    void eraseCharacterAtCaret();

    Frame* mCaret = nullptr;          // internal child
    const Font* mCaretFont = nullptr; // whose lines it is as high as
    std::size_t mCaretIndex = 0;      // the bytes before the caret
    float mBlinkTimer = kFirstBlinkSeconds;
    bool mActive = false;
    bool mMissingImageReported = false;
};

} // namespace Wicker::GUI
