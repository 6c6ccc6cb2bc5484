// A binary file, in the Serializer's forms: the header id, the header and the body as two strings, and
// the CRC-32 of all that.

#include "Loom/ObjectDesc.h"

#include "Loom/AtomicFile.h"
#include "Loom/Exception.h"
#include "Loom/Logging.h"
#include "Loom/Serializer.h"

#include <array>

namespace Loom {
namespace {

// Remainders for all byte values, computed at compile time so that crc32 can take a whole byte per
// step. Entry 128 is shifted seven times down to 1, and the eighth step drops that bit and leaves
// the polynomial itself, 0xEDB88320.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    // The CRC-32 polynomial in its bit-reversed form, which goes with shifting to the right.
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? kPolynomial : 0);
    }
    return table;
}();

std::uint32_t crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes count. With the final inversion, empty input
    // gives 0.
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes)
        crc = crc >> 8 ^ kCrcTable[(crc ^ byte) & 0xFF];
    return ~crc;
}

} // namespace

// Serves both reading and writing, so the order of the transfers is the file format.
void ObjectDesc::serialize(Serializer& serializer, unsigned) {
    serializer.transfer(name, typeName);
    properties.serialize(serializer);
}

std::uint32_t ObjectDesc::getFileHeaderID() const {
    return ObjectName("Loom_ObjectDesc").getName();
}

// Looks only at the size, not at the bytes.
bool ObjectDesc::readHeader(const unsigned char*, unsigned size) {
    return size == getHeaderSize();
}

// Writes an empty header. The result must be true, as storeAsBytes throws on false.
bool ObjectDesc::writeHeader(unsigned char*, unsigned& size) {
    size = 0;
    return true;
}

std::string ObjectDesc::storeAsBytes() {
    // The size that writeHeader reports must not exceed this buffer, since that many bytes are
    // copied out of it.
    std::array<unsigned char, kMaxHeaderSize> buffer{};
    unsigned headerSize = 0;
    if (!writeHeader(buffer.data(), headerSize))
        throw Exception("the header cannot be written");
    // The body gets a serializer of its own and enters the file as one string, so readEnvelope can
    // check it without knowing what is inside.
    Serializer bodyWriter;
    serialize(bodyWriter);

    std::uint32_t id = getFileHeaderID();
    std::string header(buffer.begin(), buffer.begin() + headerSize);
    std::string body = bodyWriter.getWrittenBytes();
    Serializer file;
    file.transfer(id, header, body);
    // Taken before the checksum itself is appended, so it covers the id, header and body.
    std::uint32_t checksum = crc32(file.getWrittenBytes());
    file.transfer(checksum);
    return file.getWrittenBytes();
}

std::string ObjectDesc::readEnvelope(std::string_view bytes) {
    std::uint32_t id = 0;
    std::uint32_t checksum = 0;
    std::string header;
    std::string body;
    Serializer file(bytes);
    file.transfer(id);
    // Compared before the rest is read, so another kind of file gets its own message instead of
    // being called damaged.
    if (id != getFileHeaderID())
        throw Exception("it is another kind of file");
    file.transfer(header, body, checksum);
    // Nothing may follow the checksum, and its own four bytes are left out of the sum: for a file
    // of 100 bytes, the first 96 are checked.
    if (file.getUnreadSize() != 0 || checksum != crc32(bytes.substr(0, bytes.size() - sizeof checksum)))
        throw Exception("the file is damaged");
    if (!readHeader(reinterpret_cast<const unsigned char*>(header.data()),
                    static_cast<unsigned>(header.size())))
        throw Exception("its header is not valid");
    return body;
}

void ObjectDesc::initFromBytes(std::string_view bytes) {
    // All checks on the envelope pass before serialize changes the object.
    const std::string body = readEnvelope(bytes);
    Serializer reader(body);
    serialize(reader);
}

bool ObjectDesc::initFromBinFile(const std::string& fileName, const ResourceLoader& loader) try {
    initFromBytes(loader.loadRawData(fileName));
    return true;
} catch (const Exception& error) {
    logError("Loom::ObjectDesc::initFromBinFile", "Cannot read '" + fileName + "': " + error.what());
    return false;
}

bool ObjectDesc::storeAsBinFile(const std::string& path) try {
    // With binary storing switched off, this returns false without logging or writing.
    if (!ms_StoreAsBinFileEnabled)
        return false;
    writeFileAtomically(path, storeAsBytes());
    return true;
} catch (const Exception& error) {
    logError("Loom::ObjectDesc::storeAsBinFile", error.what());
    return false;
}

bool ObjectDesc::readHeaderFromFile(const std::string& fileName, const ResourceLoader& loader) try {
    // Loads the whole file and checks its checksum too, not just the header; the body is dropped.
    readEnvelope(loader.loadRawData(fileName));
    return true;
} catch (const Exception&) {
    return false;
}

} // namespace Loom
