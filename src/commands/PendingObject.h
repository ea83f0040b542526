// A table object that the host has prepared and not yet spawned: which template it comes from
// and the fields it is created with. It exists on no phone, not even the host's, until it is
// spawned; spawning makes it in the host's world and writes those fields before any phone sees
// its first state.
#pragma once

#include <cstdint>
#include <string>

namespace felt {

class CardDefinition;
class NetworkObject;
class World;

class PendingObject {
  public:
    static PendingObject ForBoard();
    // A deck that shows faces when `visible`, backs otherwise.
    static PendingObject ForDeck(bool visible);
    static PendingObject ForCard(const CardDefinition& definition, std::int32_t initialIndex);

    const std::string& TemplateName() const { return templateName_; }
    bool IsCard() const;
    // Makes the object in the host's world; none when the build lacks the template.
    NetworkObject* Spawn(World& world) const;

  private:
    explicit PendingObject(std::string templateName) : templateName_(std::move(templateName)) {}
    void WriteFields(NetworkObject& object) const;

    std::string templateName_;
    bool visible_ = true;
    std::string cardDefinitionId_;
    std::string name_en_;
    std::string name_fr_;
    std::string front_image_path_;
    std::string back_image_path_;
    std::int32_t initialIndex_ = 0;
};

}  // namespace felt
