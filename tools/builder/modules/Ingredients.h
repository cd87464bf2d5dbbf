#pragma once
// The ingredients the levels introduce, one for every name of the
// new-ingredient table: the picture's resource name, which the kitchen
// objects, the recipes and the shelves share, its French title and colour.

#include <cstdint>
#include <span>

namespace QX::Content {

struct CIngredient {
    const char* name;       // "product_meat.meat_133"
    const char16_t* title;  // its first space breaks the card's name into two lines
    std::uint32_t color;    // ARGB
};

// In the order the levels introduce them.
std::span<const CIngredient> Ingredients();

// The ingredient of that title; null when there is none.
const CIngredient* IngredientTitled(const char16_t* title);

}  // namespace QX::Content
