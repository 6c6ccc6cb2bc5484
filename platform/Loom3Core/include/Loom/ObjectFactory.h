#pragma once

#include "Loom/Exception.h"
#include "Loom/ObjectMemory.h"
#include "Loom/ObjectName.h"
#include "Loom/Ptr.h"

#include <memory>

namespace Loom {

/// Makes one class of a family of objects, and its descriptions.
template <class T, class Desc>
class ObjectFactory {
public:
    explicit ObjectFactory(const ObjectName& typeName) : mTypeName(typeName) {}
    virtual ~ObjectFactory() = default;

    const ObjectName& getTypeName() const { return mTypeName; }

    virtual std::unique_ptr<T> create(const Desc&) const { throw Exception("Not implemented!"); }
    /// A description of the class with its defaults, as a reader of descriptions expects it.
    virtual Ptr<Desc> createDesc() const { throw Exception("Not implemented!"); }

private:
    ObjectName mTypeName;
};

template <class T, class Desc, class Concrete, class ConcreteDesc>
class SpecializedObjectFactory : public ObjectFactory<T, Desc> {
public:
    using ObjectFactory<T, Desc>::ObjectFactory;

    std::unique_ptr<T> create(const Desc& desc) const override { return std::make_unique<Concrete>(desc); }
    Ptr<Desc> createDesc() const override {
        return std::allocate_shared<ConcreteDesc>(ObjectMemoryAllocator<ConcreteDesc>());
    }
};

} // namespace Loom
