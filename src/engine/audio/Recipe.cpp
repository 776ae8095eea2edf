/*
 * Looks recipes up by exact name with a linear scan shared by both lists.
 */
#include "engine/audio/Recipe.h"

#include <algorithm>

namespace brimvale::engine {

namespace {

// The pointer leads into the vector itself, so growing the vector can invalidate it; null means no
// match.
template <typename R>
const R* FindByName(const std::vector<R>& recipes, const std::string& name)
{
    const auto it = std::find_if(recipes.begin(), recipes.end(),
                                 [&](const R& recipe) { return recipe.Name == name; });
    return it == recipes.end() ? nullptr : &*it;
}

} // namespace

const EffectRecipe* RecipeBook::FindEffect(const std::string& name) const
{
    return FindByName(Effects, name);
}

const MusicRecipe* RecipeBook::FindMusic(const std::string& name) const
{
    return FindByName(Music, name);
}

} // namespace brimvale::engine
