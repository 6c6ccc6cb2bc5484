/*
 * Exceptions that carry a kind, a description, the name of the failed function and the place of
 * the throw. Handlers can catch the common base and ask for the kind, or catch one kind by its own
 * class. Both public constructors end in the protected one, which takes all four values.
 */
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace Loom {

/// Base of all the engine's exceptions; what() is the description.
class Exception : public std::runtime_error {
public:
    // The numbers are fixed explicitly and leave gaps, so a new kind must not renumber those in
    // use.
    enum class Type { General = 0, DuplicateObjectName = 5, UnknownObject = 6, MemoryAllocation = 8 };

    /// The source is the name of the function that failed; by default, of the one that throws.
    explicit Exception(const std::string& description, const std::string& source = {},
                       std::source_location where = std::source_location::current())
        : Exception(Type::General, description, source, where) {}

    Type getType() const { return mType; }
    std::string getDescription() const { return what(); }
    const std::string& getSource() const { return mSource; }
    const char* getFile() const { return mWhere.file_name(); }
    unsigned getLine() const { return mWhere.line(); }

protected:
    // Has no default for the location: a default here would be evaluated at the derived
    // constructor's call and record this header instead of the throwing line.
    Exception(Type type, const std::string& description, const std::string& source,
              std::source_location where);

private:
    Type mType;
    std::string mSource;
    std::source_location mWhere;
};

// Each kind gives a distinct class, so a handler for one does not catch another.
template <Exception::Type kType>
class TypedException : public Exception {
public:
    explicit TypedException(const std::string& description, const std::string& source = {},
                            std::source_location where = std::source_location::current())
        : Exception(kType, description, source, where) {}
};

using DuplicateObjectNameException = TypedException<Exception::Type::DuplicateObjectName>;
using UnknownObjectException = TypedException<Exception::Type::UnknownObject>;
using MemoryAllocationException = TypedException<Exception::Type::MemoryAllocation>;

} // namespace Loom
