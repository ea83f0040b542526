// The message table: every text the game puts on screen, under an upper-case key whose value is
// the English text. The English text doubles as the look-up key for its translations, so a screen
// keeps the English value and asks Translation for the current language when it fills a label.
// The same look-up turns a player-colour name into its "#rrggbb" code. Everything here is fixed
// at build time or initialised once on first use and never changed, so any thread may read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace felt {

struct Wordings {
    static constexpr std::string_view ENGLISH = "English";
    static constexpr std::string_view FRENCH = "French";
    static constexpr std::string_view YES = "Yes";
    static constexpr std::string_view NO = "No";
    static constexpr std::string_view ENABLED = "Enabled";
    static constexpr std::string_view DISABLED = "Disabled";
    static constexpr std::string_view LOADING = "Loading";
    static constexpr std::string_view CLOSE = "Close";
    static constexpr std::string_view DEFAULT_ROOM_NAME = "Gaming room";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view RESET = "Reset";
    static constexpr std::string_view FLIP = "Flip";
    static constexpr std::string_view SHUFFLE = "Shuffle";
    static constexpr std::string_view HISTORY = "<size=15>History :</size>";
    static constexpr std::string_view GOOGLE_SIGN_IN = "Sign in to your account :";
    static constexpr std::string_view GOOGLE_SIGN_OUT = "Sign out of your account :";
    static constexpr std::string_view LEAVE_A_REVIEW = "Leave a review";
    static constexpr std::string_view START = "Start";
    static constexpr std::string_view SHARE_THE_APP = "Share the app";
    static constexpr std::string_view CONTINUE = "Continue";
    static constexpr std::string_view REFRESH = "Refresh";
    static constexpr std::string_view BACK = "Back";
    static constexpr std::string_view REFRESH_TIP =
        "Tip : Make sure you are connected to the same network as your friends";
    static constexpr std::string_view POST_PROCESSING_INFO =
        "Info : Disable this option to improve performances";
    static constexpr std::string_view DECK_SIZE_LIMIT_INFO =
        "Info : The deck cannot contain more than 200 cards";
    static constexpr std::string_view DECK_SIZE_EMPTY_INFO = "Info : The deck must contain at least one card";
    static constexpr std::string_view UNABLE_TO_CONNECT_HOST_VERSION =
        "Unable to join the game. Host uses a different version of the app.";
    static constexpr std::string_view ERROR_GOOGLE_LOGIN = "Error : Failed to connect to your games account";
    static constexpr std::string_view INFO_GOOGLE_DISCONNECTED =
        "Info : Disconnected from your games account";
    static constexpr std::string_view TUTORIAL_1 =
        "This game is meant to be played in local multiplayer. Connect to the same network as your friends "
        "in order to play with them.";
    static constexpr std::string_view TUTORIAL_2 =
        "You can choose to create a new room to become the host. You'll then be able to select a deck of "
        "cards and customize its content.";
    static constexpr std::string_view TUTORIAL_3 = "You can also join your friends in an existing room.";
    static constexpr std::string_view TUTORIAL_4 =
        "No rule is set by default. Play the game you want, whether it's an existing game or a game you just "
        "made up.";
    static constexpr std::string_view TUTORIAL_5 = "To move a card around, simply drag and drop it.";
    static constexpr std::string_view TUTORIAL_6 = "Use two fingers to rotate the card.";
    static constexpr std::string_view TUTORIAL_7 = "A short click on a card will flip it.";
    static constexpr std::string_view TUTORIAL_8 =
        "Drop a card at the bottom of the screen to add it to your hand.";
    static constexpr std::string_view TUTORIAL_9 =
        "Click on one of your cards to focus your attention on your hand. Click on the board to restore the "
        "original view.";
    static constexpr std::string_view TUTORIAL_10 =
        "You can organize your hand by changing the order of your cards.";
    static constexpr std::string_view TUTORIAL_11 =
        "Click on the deck of cards to open a menu. You can then shuffle the deck, flip it, or even reset "
        "the game.";
    static constexpr std::string_view TUTORIAL_12 =
        "Use one finger to move the camera. Use two fingers to adjust the zoom.";
    static constexpr std::string_view TUTORIAL_13 =
        "Information about connected players is displayed in the upper left corner of the screen. Drop a "
        "card on a name to give it directly to the player.";
    static constexpr std::string_view TUTORIAL_14 =
        "The game history keeps track of the last players' actions.";
    static constexpr std::string_view QUIT_POPUP_TEXT = "Go back to the main menu ?";
    static constexpr std::string_view DISCONNECTED_SCREEN_TEXT = "You have been disconnected";
    static constexpr std::string_view TOOK_CARD = " took a card";
    static constexpr std::string_view GAVE_CARD = " gave a card";
    static constexpr std::string_view GAVE_CARD_TO = " gave a card to ";
    static constexpr std::string_view DRAW_CARD = " draw a card";
    static constexpr std::string_view DROPPED_CARD = " dropped a card";
    static constexpr std::string_view FLIP_CARD = " flipped a card from the <color=#ffffff>board</color>.";
    static constexpr std::string_view FLIP_DECK = " flipped the <color=#ffffff>deck</color>.";
    static constexpr std::string_view SHUFFLED_DECK = " shuffled the <color=#ffffff>deck</color>.";
    static constexpr std::string_view RESET_GAME = " reset the game.";
    static constexpr std::string_view JOINED_GAME = " joined the game.";
    static constexpr std::string_view DISCONNECTED = " was disconnected.";
    static constexpr std::string_view RECONNECTED = " is back with his cards.";
    static constexpr std::string_view TOOK_BACK_MOVE = " took back a move.";
    static constexpr std::string_view UNDO = "Undo";
    static constexpr std::string_view CARD_MOVED_SINCE = "The card has moved since.";
    static constexpr std::string_view SAVE_HISTORY = "Save the history";
    static constexpr std::string_view HISTORY_SAVED = "The history is saved in ";
    static constexpr std::string_view HISTORY_NOT_SAVED = "The history could not be saved.";
    static constexpr std::string_view RECONNECTING = "Reconnecting…";
    static constexpr std::string_view ROOM_RESUMED = "The room was resumed.";
    static constexpr std::string_view NOW_HOSTS = " now hosts the room.";
    static constexpr std::string_view HAND_TABLE_TO = "Hand the table to …";
    static constexpr std::string_view HAND_OVER_FAILED = "The table could not be handed over: the room stays on this phone.";
    // The play page's offer of a saved room; {room}, {players} and {time} are filled in.
    static constexpr std::string_view RESUME_ROOM = "Resume {room} ({players} players, {time} ago)";
    static constexpr std::string_view DAYS_SHORT = " d";
    static constexpr std::string_view SECONDS_LEFT = " s left";
    static constexpr std::string_view YOU = "you";
    static constexpr std::string_view ROUND_TRIP_MS = " ms";
    // The table tools: a score's change and a roll in the history, the tools' buttons.
    static constexpr std::string_view SCORE_CHANGED = ": score ";
    static constexpr std::string_view ROLLED = " rolled ";
    static constexpr std::string_view ROLL_RESULT = ": ";
    static constexpr std::string_view SORT_HAND = "Sort";
    static constexpr std::string_view ROLL = "Roll";
    static constexpr std::string_view RESET_SCORES_TOO = "Reset scores too";
    static constexpr std::string_view RESET_QUESTION = "Reset the game?";
    static constexpr std::string_view DROPPED_CARDS = " dropped cards on the <color=#ffffff>board</color>.";
    static constexpr std::string_view BOARD_TO_DECK =
        " from the <color=#ffffff>board</color> and dropped it on top of the <color=#ffffff>deck</color>.";
    static constexpr std::string_view FROM_BOARD = " from the <color=#ffffff>board</color>.";
    static constexpr std::string_view FROM_BOARD_TO = " from the <color=#ffffff>board</color> to ";
    static constexpr std::string_view DECK_TO_BOARD =
        " from the <color=#ffffff>deck</color> and dropped it on the <color=#ffffff>board</color>.";
    static constexpr std::string_view FROM_DECK = " from <color=#ffffff>deck</color>.";
    static constexpr std::string_view FROM_DECK_TO = " from the <color=#ffffff>deck</color> to ";
    static constexpr std::string_view ON_DECK = " on top of the <color=#ffffff>deck</color>.";
    static constexpr std::string_view ON_BOARD = " on the <color=#ffffff>board</color>.";
    static constexpr std::string_view CLASSIC = "Classic";
    static constexpr std::string_view GOLDEN = "Golden";
    static constexpr std::string_view LIGHT = "Light";
    static constexpr std::string_view DARK = "Dark";
    static constexpr std::string_view WHITE = "White";
    static constexpr std::string_view LIGHT_GREY = "Light grey";
    static constexpr std::string_view DARK_GREY = "Dark grey";
    static constexpr std::string_view LIGHT_GREEN = "Light green";
    static constexpr std::string_view GREEN = "Green";
    static constexpr std::string_view DARK_GREEN = "Dark green";
    static constexpr std::string_view LIGHT_BLUE = "Light blue";
    static constexpr std::string_view BLUE = "Blue";
    static constexpr std::string_view DARK_BLUE = "Dark blue";
    static constexpr std::string_view PINK = "Pink";
    static constexpr std::string_view MAUVE = "Mauve";
    static constexpr std::string_view PURPLE = "Purple";
    static constexpr std::string_view YELLOW = "Yellow";
    static constexpr std::string_view ORANGE = "Orange";
    static constexpr std::string_view DARK_ORANGE = "Dark orange";
    static constexpr std::string_view RED = "Red";
    static constexpr std::string_view PRODUCT_NAME_DECK_1 = "Standard deck";
    static constexpr std::string_view PRODUCT_NAME_DECK_2 = "Golden deck";
    static constexpr std::string_view PRODUCT_NAME_DECK_3 = "4 colors deck";
    static constexpr std::string_view PRODUCT_NAME_DECK_4 = "Tarot deck";
    static constexpr std::string_view PRODUCT_NAME_DECK_5 = "Golden tarot deck";
    // Decks 1 and 2, and decks 4 and 5, are described by one text each.
    static constexpr std::string_view PRODUCT_DESCRIPTION_DECK_1 = "A standard deck of playing cards";
    static constexpr std::string_view PRODUCT_DESCRIPTION_DECK_2 = PRODUCT_DESCRIPTION_DECK_1;
    static constexpr std::string_view PRODUCT_DESCRIPTION_DECK_3 =
        "A popular card game inspired by the 'crazy eights'";
    static constexpr std::string_view PRODUCT_DESCRIPTION_DECK_4 = "A standard deck of tarot cards";
    static constexpr std::string_view PRODUCT_DESCRIPTION_DECK_5 = PRODUCT_DESCRIPTION_DECK_4;
    // The menu pages' own buttons, row titles and messages, which the window pictures do not carry.
    static constexpr std::string_view NEW_GAME = "New game";
    static constexpr std::string_view JOIN_A_GAME = "Join a game";
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view NAME = "Name";
    static constexpr std::string_view COLOUR = "Colour";
    static constexpr std::string_view LANGUAGE = "Language";
    static constexpr std::string_view CARDS = "Cards";
    static constexpr std::string_view BOARD = "Board";
    static constexpr std::string_view EFFECTS = "Effects";
    static constexpr std::string_view ROOM_NAME = "Room name";
    static constexpr std::string_view PLAYERS = "Players";
    // Felt's own advertisements, and the about page that the Felt tab opens.
    static constexpr std::string_view HOUSE_AD_BANNER = "one table, every phone";
    static constexpr std::string_view HOUSE_AD_TEXT =
        "Your phones are the cards, the room is the table.\nInvite your friends and play.";
    static constexpr std::string_view ABOUT_SIGNED_IN = "Signed in to your games account";
    static constexpr std::string_view ABOUT_SIGNED_OUT = "Not signed in to a games account";
    static constexpr std::string_view ABOUT_PREFERENCES = "Your choices are kept in";
    static constexpr std::string_view ABOUT_PREFERENCES_FOR_THE_RUN = "Your choices are kept for this run only";
    static constexpr std::string_view UNABLE_TO_CONNECT_DECK_SIZE =
        "Unable to join the game. The room's deck does not hold 1 to 200 cards.";
    // Why the disconnected screen is shown, and its way back. "{0}/{1}": the room's players and limit.
    static constexpr std::string_view ROOM_CLOSED = "The host closed the room.";
    static constexpr std::string_view CONNECTION_LOST = "The connection to the room was lost.";
    static constexpr std::string_view ROOM_UNREACHABLE = "The room could not be reached.";
    static constexpr std::string_view ROOM_FULL = "The room is full ({0}/{1}).";
    static constexpr std::string_view WRONG_ROOM_CODE = "This room code is wrong.";
    static constexpr std::string_view TOO_MANY_CODE_TRIES =
        "Too many wrong room codes: wait a minute before trying again.";
    static constexpr std::string_view NO_SEAT_KEPT = "The room keeps no seat for this phone.";
    static constexpr std::string_view DROPPED_BY_HOST = "The host disconnected this phone.";
    static constexpr std::string_view BACK_TO_MENU = "Back to the menu";
    // Joining by address.
    static constexpr std::string_view JOIN_BY_ADDRESS = "Join by address";
    static constexpr std::string_view JOIN = "Join";
    static constexpr std::string_view ROOM_CODE = "Room code";
    static constexpr std::string_view BY_ADDRESS = "by address";
    static constexpr std::string_view REACHING_ROOM = "Reaching the room...";
    static constexpr std::string_view ADDRESS_EMPTY = "Info : Type the room's address, such as 192.168.1.20:7777";
    static constexpr std::string_view ADDRESS_BAD_PORT = "Info : The port must be a number from 1 to 65535";
    static constexpr std::string_view ADDRESS_NOT_UNDERSTOOD =
        "Info : This is not an address: type HOST:PORT, an IP address or a host name";
    static constexpr std::string_view ROOM_CODE_NOT_DIGITS = "Info : A room code is 4 to 8 digits";
    static constexpr std::string_view HOST_NOT_FOUND = "The room's host name could not be found.";
    // Watching a room without a seat. "{0}": how many watch; "{0}/{1}": the watchers and their bound.
    static constexpr std::string_view NO_WATCHERS = "This room takes no watchers.";
    static constexpr std::string_view WATCHERS_FULL = "The room has all the watchers it takes ({0}/{1}).";
    static constexpr std::string_view WATCH = "Watch";
    static constexpr std::string_view SIT_DOWN = "Sit down";
    static constexpr std::string_view ONE_WATCHING = "1 watching";
    static constexpr std::string_view WATCHING = "{0} watching";
    static constexpr std::string_view WATCHERS = "Watchers";
    static constexpr std::string_view WATCHERS_ALLOWED = "allowed";
    static constexpr std::string_view WATCHERS_NOT_ALLOWED = "not allowed";

    // English text to French text, in declaration order of the keys, one entry per distinct
    // English text (keys sharing an English text share its entry).
    static const std::vector<std::pair<std::string_view, std::string_view>>& EnglishToFrench();
    // The 16 player-colour names to their "#rrggbb" codes, in the order of the player colours.
    static const std::vector<std::pair<std::string_view, std::string_view>>& EnglishToHexadecimal();

    // `wording` in `language` ("French", "English" or the pseudo-language "Hexadecimal"), compared
    // exactly. nullopt is "no text": a wording missing from the French or colour map (a label shows
    // it as empty, value_or("")). Any other language gives "".
    static std::optional<std::string> Translation(std::string_view wording, std::string_view language);
    // What a screen shows for `wording` in `language`: the translation, or the English text itself
    // where the table has none, so a label never goes blank over a missing entry.
    static std::string TranslationOrEnglish(std::string_view wording, std::string_view language);
};

}  // namespace felt
