/*
 * Has ffmpeg encode a filter graph into a temporary Ogg file and returns its bytes.
 */
#include "support/OggFiles.h"

#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace {

std::string encode(const std::string& graph, const std::string& codecOptions) {
    const TempFolder folder;
    // The graph goes through a file, so the shell never parses it. The codec options stay unquoted
    // because the shell has to split them into arguments.
    const std::string command = "ffmpeg -nostdin -v error -filter_complex_script '" +
                                folder.write("graph", graph).string() + "' " + codecOptions + " '" +
                                (folder.path() / "out.ogg").string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg cannot encode " + graph);
    return folder.read("out.ogg");
}

} // namespace

std::string makeSound(const std::string& graph) {
    return encode(graph, "-c:a libvorbis");
}

std::string makeMovie(const std::string& graph) {
    return encode(graph, "-c:v libtheora -q:v 10 -c:a libvorbis");
}
