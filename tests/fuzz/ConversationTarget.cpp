// A conversation, "*.conversation.xml" or "conversations.bin", created as at start-up and played through the
// game's screen, each line skipped and an answer taken wherever one is offered.

#include "support/StoryFiles.h"

#include "Loom/ConversationManager.h"

namespace {

/// Beyond this a conversation goes round for ever, which it may.
constexpr int kMostSteps = 200;

/// Takes the answers in turn, so that a choice that comes back leads elsewhere.
void answer(Loom::Conversation& conversation, int step) {
    Loom::ConversationBlock* block = conversation.getCurrentBlock();
    if (!block)
        return;
    const auto answers = block->getMultiChoiceElements();
    if (!answers.empty())
        Loom::ConversationManager::getInstance().choose(
            answers[static_cast<std::size_t>(step) % answers.size()]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame* game = &FuzzGame::get();
    std::vector<Loom::ConversationDesc> descs =
        readStoryFile<Loom::ConversationDesc>(FuzzGame::text(data, size));
    auto& manager = Loom::ConversationManager::getInstance();
    const std::vector<Loom::ObjectName> names = createAll(manager, descs);

    for (const Loom::ObjectName& name : names) {
        manager.startConversation(name);
        for (int step = 0; step < kMostSteps && manager.getActiveConversation(); ++step) {
            game->run(FuzzGame::kFrameTime);
            if (Loom::Conversation* conversation = manager.getActiveConversation()) {
                answer(*conversation, step);
                manager.skipLine();
            }
        }
        if (manager.getActiveConversation()) {
            FuzzGame::restart();
            return 0;
        }
    }
    for (const Loom::ObjectName& name : names)
        manager.destroy(name);
    return 0;
}
