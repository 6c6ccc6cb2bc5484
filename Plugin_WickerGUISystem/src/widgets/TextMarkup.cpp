/*
 * Splits a text with inline tags into the text to show and lists of the effects and images found
 * in it. Scanner walks through the source once, copying plain characters and handing the
 * attributes of fx and img tags to the parsers. Effects refer to ranges of byte positions in the
 * shown text, counted from 1. Images are matched by order: one placeholder character stands in the
 * text for each.
 */
#include "Wicker/TextMarkup.h"

#include "Loom/Logging.h"
#include "Loom/Math.h"
#include "Loom/StringUtil.h"
#include "Loom/TextForm.h"
#include "Wicker/ImageSetManager.h"

#include <cctype>
#include <optional>

namespace Wicker::GUI {
namespace {

namespace StringUtil = Loom::StringUtil;

template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

constexpr Named<TextEffect::Type> kEffectTypes[] = {
    {"anim_x", TextEffect::Type::AnimX},
    {"anim_y", TextEffect::Type::AnimY},
    {"anim_x_jump", TextEffect::Type::AnimXJump},
    {"anim_y_jump", TextEffect::Type::AnimYJump},
    {"anim_x_jump_neg", TextEffect::Type::AnimXJumpNeg},
    {"anim_y_jump_neg", TextEffect::Type::AnimYJumpNeg},
    {"anim_noise", TextEffect::Type::AnimNoise},
    {"color", TextEffect::Type::Color},
};

constexpr Named<eVerticalAlignment> kImageAlignments[] = {
    {"top", eVerticalAlignment::Top},
    {"center", eVerticalAlignment::Center},
    {"bottom", eVerticalAlignment::Bottom},
};

// Names must match exactly, including case; what an unknown one means is left to the caller.
template <class Value, std::size_t kSize>
std::optional<Value> lookUp(const Named<Value> (&table)[kSize], std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named<Value>::name);
    return found != std::end(table) ? std::optional(found->value) : std::nullopt;
}

std::vector<StringUtil::Command> splitAttributes(std::string_view text) {
    // The slash that may end a tag goes first, or it would stick to the last value. Values cannot
    // contain blanks, since those separate the attributes.
    const std::string words = StringUtil::simplifyWhiteSpace(StringUtil::removeSubstring(text, "/"));
    std::vector<StringUtil::Command> attributes;
    for (const std::string& word : StringUtil::split(words, ' '))
        attributes.push_back(StringUtil::parseCommand(word));
    return attributes;
}

std::optional<TextEffect> parseEffect(std::string_view attributes) {
    TextEffect effect;
    bool hasType = false;
    for (const auto& [name, value] : splitAttributes(attributes)) {
        if (const auto type = lookUp(kEffectTypes, value); type && name == "type") {
            // A second type starts over: a frequency given between two types is lost, while one
            // given before the first type is kept.
            if (hasType)
                effect = {};
            effect.type = *type;
            hasType = true;
        } else if (name == "amplitude" || name == "offset") {
            // Amplitude, offset and color share one field, so the last one given wins. An
            // amplitude of 4.7 becomes 4.
            effect.value = Loom::Math::truncate(Loom::fromString<float>(value));
        } else if (name == "frequency") {
            effect.frequency = Loom::fromString<float>(value);
        } else if (name == "offsetFactor") {
            effect.offsetFactor = Loom::fromString<float>(value);
        } else if (name == "color") {
            effect.value = static_cast<int>(Loom::Math::hexStringToNumeric(value));
        }
    }
    return hasType ? std::optional(effect) : std::nullopt;
}

const Image* findImage(const std::string& imageName, const std::string& setName) {
    auto& imageSets = ImageSetManager::getInstance();
    ImageSet* set = setName.empty() ? imageSets.getDefaultImageSet() : imageSets.getByName(setName);
    const Image* image = set ? set->getImage(imageName) : nullptr;
    if (!image)
        Loom::logNotice("Wicker::GUI::TextMarkup::extractFrom", "No inline image named '" + imageName + "'");
    return image;
}

EmbeddedImageInfo parseImage(std::string_view attributes) {
    EmbeddedImageInfo info;
    std::string imageName;
    std::string setName;
    for (const auto& [name, value] : splitAttributes(attributes)) {
        if (name == "padding")
            info.padding = Loom::fromString<int>(value);
        else if (name == "align")
            info.alignment = lookUp(kImageAlignments, value).value_or(info.alignment);
        else if (name == "yOffset")
            info.yOffset = Loom::fromString<int>(value);
        else if (name == "scale")
            info.scale = Loom::fromString<float>(value);
        else if (name == "image")
            imageName = value;
        else if (name == "image_set")
            setName = value;
    }
    // Looked up after the loop, since the image and its set may come in either order.
    info.image = findImage(imageName, setName);
    return info;
}

/// What stands between the brackets of the tag that the text starts with; empty when it starts with none.
std::string_view peekTag(std::string_view text) {
    // An opening bracket before anything but a letter or a slash is plain text, as in "a < b". The
    // cast is needed because isalpha is undefined for negative values other than EOF.
    if (text.size() < 2 || text[0] != '<' ||
        !(std::isalpha(static_cast<unsigned char>(text[1])) || text[1] == '/'))
        return {};
    // A second opening bracket before the closing one ends the attempt: the first is then shown as
    // text, and the second gets its own chance to start a tag.
    const std::size_t end = text.find_first_of("<>", 1);
    return end != text.npos && text[end] == '>' ? text.substr(1, end - 1) : std::string_view();
}

/// The tag without its name and the one character after that.
std::optional<std::string_view> attributesOf(std::string_view tag, std::string_view name) {
    if (!tag.starts_with(name))
        return std::nullopt;
    // A bare "fx" has nothing behind its name; the limit keeps substr from throwing and gives
    // empty attributes.
    return tag.substr(std::min(name.size() + 1, tag.size()));
}

class Scanner {
public:
    std::string shownText;
    TextMarkup markup;

    void scan(std::string_view source) {
        while (!source.empty()) {
            const std::string_view tag = peekTag(source);
            if (!tag.empty())
                followTag(tag);
            else if (source.front() != kImageCharacter) // it would take the next tag's image
                shownText += source.front();
            // Tags of an unknown name are skipped as well, brackets included, so they disappear
            // from the shown text.
            source.remove_prefix(tag.empty() ? 1 : tag.size() + 2);
        }
    }

private:
    void followTag(std::string_view tag) {
        if (tag.starts_with('/')) // "</FX>" or "</fx >" is meant as much as "</fx>"
            closeEffect();
        else if (const auto effectAttributes = attributesOf(tag, "fx"))
            openEffect(parseEffect(*effectAttributes));
        else if (const auto imageAttributes = attributesOf(tag, "img"))
            addImage(parseImage(*imageAttributes));
    }

    void openEffect(const std::optional<TextEffect>& effect) {
        // An fx tag without a valid type also takes the place of the previous effect, so the next
        // closing tag sets no end.
        mHasCurrentEffect = effect.has_value();
        // With "ab" shown so far, the effect starts at 3. If "cd" follows, the closing tag sets
        // the end to 4, the last byte inside.
        if (effect)
            markup.effects.emplace_back(*effect).start = static_cast<int>(shownText.size()) + 1;
    }

    void closeEffect() {
        constexpr int kBeforeTheText = -1; // 0 would be TextEffect::kToTheEnd
        if (mHasCurrentEffect)
            markup.effects.back().end =
                shownText.empty() ? kBeforeTheText : static_cast<int>(shownText.size());
    }

    void addImage(const EmbeddedImageInfo& info) {
        // An image that was not found leaves no placeholder, as the two must stay equal in number
        // and order.
        if (!info.image)
            return;
        markup.images.push_back(info);
        shownText += kImageCharacter;
    }

    bool mHasCurrentEffect = false;
};

} // namespace

TextMarkup TextMarkup::extractFrom(std::string& text) {
    // A text with neither of the two tags stays as it is, even if it holds other tags.
    if (text.find('<') == text.npos ||
        (!StringUtil::contains(text, "<fx") && !StringUtil::contains(text, "<img")))
        return {};

    Scanner scanner;
    scanner.scan(text);
    text = std::move(scanner.shownText);
    return std::move(scanner.markup);
}

} // namespace Wicker::GUI
