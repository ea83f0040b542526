// One card that a deck can hold: its id (unique within its deck), its English and French names
// and the paths of its face and back pictures (relative to an image root, without extension).
// Game setup copies these into every networked card made from the definition. A definition never
// changes once built, hence the const fields.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class CardDefinition {
  public:
    CardDefinition(std::string id, std::string name_en, std::string name_fr, std::string front_image_path,
                   std::string back_image_path);

    // name_fr for "French", name_en for any other language.
    const std::string& GetName(std::string_view language) const;

    const std::string id;
    const std::string name_en;
    const std::string name_fr;
    const std::string front_image_path;
    const std::string back_image_path;
};

}  // namespace felt
