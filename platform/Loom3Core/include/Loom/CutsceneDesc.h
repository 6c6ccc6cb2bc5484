#pragma once

#include "Loom/ObjectDesc.h"

#include <string>
#include <vector>

namespace Loom {

/// A "*.cutscene.xml" file; docs/scripting.md describes it.
class CutsceneDesc : public ObjectDesc {
public:
    static constexpr const char* kTypeName = "Cutscene";

    struct Call {
        /// Seconds from the start.
        float time = 0;
        /// Lua.
        std::string script;

        template <class Visit>
        void forEachField(Visit&& visit) {
            visit("time", time);
            visit("script", script);
        }
    };

    /// In seconds, at most a day; never less than the time of the last call.
    float duration = 0;
    /// By time.
    std::vector<Call> calls;

    CutsceneDesc() { typeName = kTypeName; }

    void initFromXml(const TiXmlNode* node) override;
    void serialize(Serializer& serializer, unsigned version = 0) override;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("name", name);
        visit("duration", duration);
    }
};

} // namespace Loom
