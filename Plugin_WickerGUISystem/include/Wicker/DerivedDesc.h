#pragma once

#include "Loom/Serializer.h"
#include "Wicker/ShapeDesc.h"

namespace Wicker::GUI {

/// Makes a shape class's descriptor out of its type name, its fields with their defaults, and one list of
/// them:
///
///     class SliderDesc : public DerivedDesc<SliderDesc, FrameDesc> {
///     public:
///         static inline const Loom::ObjectName TypeName = "Slider";
///
///         float minValue = 0;
///
///         template <class Visit>
///         void forEachField(Visit&& visit) {
///             visit("MinValue", minValue);
///         }
///     };
///
/// The list holds the class's own fields only; they follow the base's, as keys and in the binary form.
/// A class that wants another default for a field of its base sets it in its constructor.
template <class Desc, class Base>
class DerivedDesc : public Base {
public:
    DerivedDesc() { this->typeName = Desc::TypeName; }

    void setToDefault() override { ShapeDesc::resetToDefault(self()); }

    void readPropertiesFromMap() override {
        Base::readPropertiesFromMap();
        self().forEachField(Loom::PropertyReader{this->properties});
    }

    void writePropertiesToMap() override {
        Base::writePropertiesToMap();
        self().forEachField(Loom::PropertyWriter{this->properties});
    }

    void serialize(Loom::Serializer& serializer, unsigned version = 0) override {
        Base::serialize(serializer, version);
        self().forEachField(serializer);
    }

    /// For a class that adds no fields.
    template <class Visit>
    void forEachField(Visit&&) {}

private:
    Desc& self() { return static_cast<Desc&>(*this); }
};

} // namespace Wicker::GUI
