#include "panels/PlayerBoardElement.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr std::size_t kHighlightChild = 1;
constexpr std::size_t kNameChild = 2;
constexpr std::size_t kCountChild = 3;
}  // namespace

Color PlayerBoardElement::ColorOf(const std::string& colorName) {
    const auto code = Wordings::Translation(colorName, "Hexadecimal");
    return code ? Color::ParseHtml(*code).value_or(Color::White()) : Color::White();
}

void PlayerBoardElement::SetPlayerId(std::uint32_t id) {
    playerId = id;
}

void PlayerBoardElement::SetLabel(std::size_t child, const std::string& text) {
    if (!HasOwner() || Owner().ChildCount() <= child) return;
    if (Text* label = Owner().Child(child).Get<Text>()) label->text = text;
}

void PlayerBoardElement::SetPlayerName(const std::string& name) {
    playerName = name;
    SetLabel(kNameChild, name);
}

void PlayerBoardElement::SetPlayerColor(const std::string& color) {
    playerColor = color;
    if (!HasOwner()) return;
    const Color shown = ColorOf(color);
    for (const std::size_t child : {kNameChild, kCountChild}) {
        if (Owner().ChildCount() <= child) continue;
        if (Text* label = Owner().Child(child).Get<Text>()) label->style.color = shown;
    }
}

void PlayerBoardElement::SetCardsCount(std::int32_t count) {
    cardsCount = count;
    SetLabel(kCountChild, std::to_string(count));
}

void PlayerBoardElement::SetHighlighted(bool value) {
    highlighted = value;
    if (HasOwner() && Owner().ChildCount() > kHighlightChild) Owner().Child(kHighlightChild).SetActive(value);
}

void PlayerBoardElement::Start() {
    const SceneManager* registry = scene_->Get<SceneManager>();
    if (!HasOwner() || registry == nullptr || Owner().ChildCount() <= kHighlightChild) return;
    if (Image* picture = Owner().Child(kHighlightChild).Get<Image>())
        picture->color = ColorOf(registry->colorSelection);
}

}  // namespace felt
