/*
 * Holds a card's texts and picks its display name by comparing the language with Wordings::FRENCH.
 */
#include "catalogue/CardDefinition.h"

#include <utility>

#include "ui/Wordings.h"

namespace felt {

// The parameters hide the fields of the same name, so each std::move takes from the argument.
CardDefinition::CardDefinition(std::string id, std::string name_en, std::string name_fr,
                               std::string front_image_path, std::string back_image_path)
    : id(std::move(id)),
      name_en(std::move(name_en)),
      name_fr(std::move(name_fr)),
      front_image_path(std::move(front_image_path)),
      back_image_path(std::move(back_image_path)) {}

const std::string& CardDefinition::GetName(std::string_view language) const {
    return language == Wordings::FRENCH ? name_fr : name_en;
}

}  // namespace felt
