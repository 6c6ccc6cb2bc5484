#pragma once

#include "support/FuzzGame.h"

#include "story/DescFiles.h"

#include <vector>

/// The descriptions of a conversation or cutscene input: the one of an XML file, or all those of the binary
/// file of its kind. Empty when the input cannot be read.
template <class Desc>
std::vector<Desc> readStoryFile(std::string_view bytes) {
    Loom::DescFiles::ListDesc<Desc> list;
    if (FuzzGame::isBinary(list, bytes))
        return FuzzGame::readDescription(list, bytes) ? std::move(list.entries) : std::vector<Desc>{};
    Desc desc;
    if (!desc.initFromXmlText(std::string(bytes), "fuzz.xml"))
        return {};
    return {std::move(desc)};
}

/// Puts them into the manager as at start-up, in place of any of the sample's of the same name. A name that
/// the input repeats throws there, as it does in createAll(); the rest is left out.
template <class Manager, class Desc>
std::vector<Loom::ObjectName> createAll(Manager& manager, std::vector<Desc>& descs) {
    std::vector<Loom::ObjectName> names;
    for (Desc& desc : descs) {
        manager.destroy(desc.name);
        try {
            names.push_back(manager.create(desc)->getName());
        } catch (const Loom::Exception&) {
            break;
        }
    }
    return names;
}
