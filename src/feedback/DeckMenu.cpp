#include "feedback/DeckMenu.h"

#include "audio/AudioManager.h"
#include "commands/Commands.h"
#include "platform/scene/Scene.h"
#include "table/Constants.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
using SoundType = Constants::SoundType;

std::string Translated(std::string_view wording, std::string_view language) {
    return Wordings::Translation(wording, language).value_or(std::string(wording));
}
}  // namespace

void DeckMenu::InitializeText(std::string_view language) {
    shuffleButtonLabel = Translated(Wordings::SHUFFLE, language);
    flipButtonLabel = Translated(Wordings::FLIP, language);
    resetButtonLabel = Translated(Wordings::RESET, language);
    closeButtonLabel = Translated(Wordings::CLOSE, language);
}

void DeckMenu::Show() { open = true; }

void DeckMenu::OnClickFlipButton() {
    if (auto commands = Commands::GetCommands(scene_)) {
        commands->CmdPlaySoundOnAllClient(std::int32_t(SoundType::FlipDeck));
        commands->CmdFlipDeckHistory(commands->HandId());
        commands->CmdFlipDeck();
    }
    OnClickCloseButtonWithoutSound();
}

void DeckMenu::OnClickShuffleButton() {
    if (auto commands = Commands::GetCommands(scene_)) {
        commands->CmdPlaySoundOnAllClient(std::int32_t(SoundType::ShuffleDeck));
        commands->CmdShuffleDeckHistory(commands->HandId());
        commands->CmdShuffleDeck();
    }
    OnClickCloseButtonWithoutSound();
}

void DeckMenu::OnClickResetButton() {
    if (auto commands = Commands::GetCommands(scene_)) {
        commands->CmdPlaySoundOnAllClient(std::int32_t(SoundType::SlideCard));
        commands->CmdResetGameHistory(commands->HandId());
        commands->CmdResetGame();
    }
    OnClickCloseButtonWithoutSound();
}

void DeckMenu::OnClickCloseButton() {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
    OnClickCloseButtonWithoutSound();
}

void DeckMenu::OnClickCloseButtonWithoutSound() { open = false; }

}  // namespace felt
