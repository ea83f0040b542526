#include "app/PhoneScene.h"

#include "input/TouchManager.h"
#include "session/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

PhoneScene::PhoneScene() : scene_(std::make_unique<Scene>()) {
    manager_ = &scene_->Emplace<SceneManager>(*scene_);
    scene_->Provide<TableContext>(*manager_);
    touch_ = &scene_->Emplace<TouchManager>();
    RegisterTemplates();
}

void PhoneScene::RegisterTemplates() {
    Scene& scene = *scene_;
    World& world = scene.GetWorld();
    world.RegisterTemplate(Board::kTemplateName, [&scene] { return std::make_unique<Board>(scene); });
    world.RegisterTemplate(Deck::kTemplateName, [&scene] { return std::make_unique<Deck>(scene); });
    world.RegisterTemplate(Card::kTemplateName, [&scene] { return std::make_unique<Card>(scene); });
    world.RegisterTemplate(Hand::kTemplateName, [&scene] { return std::make_unique<Hand>(scene); });
}

}  // namespace felt
