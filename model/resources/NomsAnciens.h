#pragma once
// The names of old-format files as the tables keep them: the blanks and
// tabs a name begins with become as many "_" (the old program's lists sorted
// and shown such names apart), the name then cut to the field's capacity.

#include <cstddef>
#include <string>
#include <string_view>

namespace zem::NomsAnciens {

std::string BlancsDeTeteSoulignes(std::string_view nom, std::size_t capacite);

}  // namespace zem::NomsAnciens
