/*
 * Counts a saved table's players by its objects made from the hand template, whatever their owner.
 */
#include "session/SavedTable.h"

#include <algorithm>

#include "table/Hand.h"

namespace felt {

std::size_t SavedTable::PlayerCount() const {
    return std::size_t(std::count_if(objects.begin(), objects.end(),
                                     [](const SavedObject& o) { return o.templateName == Hand::kTemplateName; }));
}

}  // namespace felt
