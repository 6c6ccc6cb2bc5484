#pragma once

#include "Loom/Serializer.h"

#include <string>
#include <string_view>

namespace Loom {

/// The bytes that a description stores of itself, as a packed file holds them.
template <class Desc>
std::string storedBytes(Desc& desc) {
    Serializer writer;
    desc.serialize(writer);
    return writer.getWrittenBytes();
}

/// Reads a fresh description from stored bytes, as a packed file is read; throws what the reader throws.
template <class Desc>
void readStored(std::string_view bytes) {
    Desc read;
    Serializer reader(bytes);
    read.serialize(reader);
}

} // namespace Loom
