#pragma once

#include "Loom/ComponentDesc.h"
#include "Loom/Serializer.h"
#include "Wicker/FrameDesc.h"

namespace Wicker::GUI {

/// What the descriptions of the three GUI components share. The keys of the frame's own values carry the
/// prefix "frameDesc.".
///
/// The shape's fields come first and the script handlers last. Desc lists what lies between in its
/// forEachField; where the binary order is another, it also has a serializeFields.
template <class Desc, class EmbeddedDesc>
class FrameComponentDescBase : public Loom::ComponentDesc {
public:
    EmbeddedDesc frameDesc;
    bool draggable = false;

    /// The engine's part stays as it is.
    void setToDefault() override {
        Desc fresh;
        static_cast<ComponentDesc&>(fresh) = *this;
        self() = fresh;
    }

    void initPropertiesFromXml(const TiXmlNode* node) override {
        ComponentDesc::initPropertiesFromXml(node);
        forEachKey(Loom::PropertyReader{properties});
    }

    void storePropertiesAsXml(std::ostream& out, unsigned level) override {
        forEachKey(Loom::PropertyWriter{properties});
        ComponentDesc::storePropertiesAsXml(out, level);
    }

    void serialize(Loom::Serializer& serializer, unsigned version = 0) override {
        ComponentDesc::serialize(serializer, version);
        frameDesc.serializeShapeFields(serializer);
        self().serializeFields(serializer);
        frameDesc.serializeHandlers(serializer);
    }

    void serializeFields(Loom::Serializer& serializer) { self().forEachField(serializer); }

protected:
    /// A visitor for the frame's fields.
    template <class Visit>
    static auto prefixed(Visit& visit) {
        return [&visit](const char* key, auto& field) { visit(std::string("frameDesc.") + key, field); };
    }

    /// FrameDesc's own fields but for the two of the texture scrolling.
    template <class Visit>
    void forEachFrameField(Visit& visit) {
        frameDesc.FrameDesc::forEachField([&](const char* key, auto& field) {
            if (!std::string_view(key).starts_with("BackgroundImageUV"))
                prefixed(visit)(key, field);
        });
    }

    template <class Visit>
    void visitScrollSpeed(Visit& visit) {
        visit("frameDesc.BackgroundImageUVScrollAnim", frameDesc.backgroundImageUVScrollAnim);
    }

private:
    Desc& self() { return static_cast<Desc&>(*this); }

    template <class Visit>
    void forEachKey(Visit&& visit) {
        frameDesc.forEachShapeField(prefixed(visit));
        self().forEachField(visit);
        frameDesc.forEachHandler(visit);
    }
};

/// The description of an ImageFrameComponent.
template <class Desc, class EmbeddedDesc>
class ImageFrameComponentDesc : public FrameComponentDescBase<Desc, EmbeddedDesc> {
public:
    std::string imageSetName;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("ImageSetName", imageSetName);
        visit("Draggable", this->draggable);
        this->forEachFrameField(visit);
        this->visitScrollSpeed(visit);
    }
};

} // namespace Wicker::GUI
