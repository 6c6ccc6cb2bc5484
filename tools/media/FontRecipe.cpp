/*
 * Fills a recipe from keywords in any order, a later one overriding an earlier, and then checks
 * that the required ones were given.
 */
#include "FontRecipe.h"

#include "Words.h"

namespace Media {

FontRecipe FontRecipe::read(const std::string& path) {
    FontRecipe recipe;
    // Values need no check here, as forEachWord tests the stream after each call. A typeface's
    // path ends at the first blank.
    forEachWord(path, [&](const std::string& word, std::istream& rest) {
        if (word == "typeface")
            rest >> recipe.typeface;
        else if (word == "size")
            rest >> recipe.size;
        else if (word == "line")
            rest >> recipe.line;
        else if (word == "base")
            rest >> recipe.base;
        else if (word == "outline")
            rest >> recipe.outline;
        else if (word == "embolden")
            rest >> recipe.embolden;
        else
            throw std::runtime_error("unknown keyword");
    });
    // The defaults double as "not given".
    if (recipe.typeface.empty() || recipe.size <= 0 || recipe.line <= 0 || recipe.base <= 0)
        throw std::runtime_error(path + ": typeface, size, line and base are required");
    return recipe;
}

} // namespace Media
