// The table's vocabulary: every enumeration with its value names (several are stored and
// compared as text), the tuning values of motion, gestures, camera, menus and limits, the player
// colours and the version text. Everything is fixed at build time except the two camera rotations,
// which are built once from Euler angles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace felt {

struct Constants {
    enum class Owner : std::int32_t { board = 0, hand = 1, deck = 2 };
    enum class MenuType : std::int32_t { main_menu = 0, play_menu = 1, settings_menu = 2, tutorial_menu = 3 };
    enum class UIType : std::int32_t { play = 0, settings = 1, tutorial = 2, neutral = 4 };
    enum class UILanguage : std::int32_t { English = 0, French = 1 };
    enum class UIStyle : std::int32_t { Classic = 0, Golden = 1 };
    enum class UIBackground : std::int32_t { Green = 0, Red = 1 };
    enum class SoundType : std::int32_t { MoveCard = 0, ShuffleDeck = 1, Click = 2, SlideCard = 3, FlipDeck = 4 };
    enum class BlurState : std::int32_t { NoBlur = 0, BlurBoard = 1, BlurAllButDeck = 2, BlurAll = 3 };
    enum class GameState : std::int32_t { MainMenu = 0, InGame = 1, GameOver = 2 };

    // The value's name, letter for letter ("deck", "French", "BlurAllButDeck").
    template <typename E>
    static std::string_view ToString(E value);
    // The value whose name is exactly `text`; none for any other text.
    template <typename E>
    static std::optional<E> Parse(std::string_view text);

    static constexpr std::array<std::string_view, 16> PLAYER_COLOR = {
        "White", "Light grey", "Dark grey", "Light green", "Green",  "Dark green",  "Light blue", "Blue",
        "Dark blue", "Pink", "Mauve", "Purple", "Yellow", "Orange", "Dark orange", "Red"};
    // The "#rrggbb" code of each player colour, in the order of PLAYER_COLOR.
    static constexpr std::array<std::string_view, 16> PLAYER_COLOR_CODE = {
        "#ffffff", "#838383", "#2d2d2d", "#5ad26c", "#129248", "#114b1a", "#61b4eb", "#20679c",
        "#20316c", "#f99c93", "#c791dd", "#6e3586", "#f1c812", "#f39c12", "#d35400", "#e53f2e"};
    // The code of a name of PLAYER_COLOR (compared exactly); none for any other name.
    static std::optional<std::string_view> PlayerColorCode(std::string_view name);
    // The colour after or before `name` in PLAYER_COLOR, wrapping round; a name outside the list
    // counts as the place before the first: forward gives "White", back "Dark orange".
    static std::string_view NextPlayerColor(std::string_view name);
    static std::string_view PreviousPlayerColor(std::string_view name);

    // Timing and gesture thresholds (seconds, finger-tracking units).
    static constexpr float SHORT_TIME = 0.2f;
    static constexpr float STATIC_DISTANCE = 0.5f;
    static constexpr float MOUSE_SPEED = 50;
    static constexpr float AUDIO_ANTI_SPAM_TIMER = 0;

    // Camera.
    static constexpr float MAX_ZOOM = 0;
    static constexpr float MIN_ZOOM = -20;
    static constexpr float CAMERA_MOVEMENT_SPEED = 80;
    static constexpr float CAMERA_ROTATION_SPEED = 100;
    static inline const Quat CAMERA_ROTATION_HAND_VIEW = Quat::Euler(-25, 0, 0);
    static inline const Quat CAMERA_ROTATION_BOARD_VIEW = Quat::Euler(0, 0, 0);
    static constexpr Vec3 CALIBRATION_POINT_FOR_CAMERA{-12, 0, 0};

    // Cards, hand and deck layout.
    static constexpr float CARD_WIDTH = 3.5f;
    static constexpr float SCREEN_WIDTH = 23;
    static constexpr int CARD_LIMIT = 10;
    static constexpr float MAX_CARD_OFFSET_IN_NOT_EXTENDED_HAND = 0.5f;
    static constexpr float MAX_CARD_OFFSET_IN_EXTENDED_HAND = 2;
    static constexpr float Y_CARD_COMPENSATION = 0.6f;
    static constexpr float CARD_MOVEMENT_SPEED = 80;
    static constexpr float CARD_ROTATION_SPEED = 500;
    static constexpr float CARD_THICKNESS = 0.007f;
    static constexpr float ROTATING_CARD_BIG_OFFSET = 6;
    static constexpr float ROTATING_CARD_SMALL_OFFSET = 3;
    static constexpr Vec3 HAND_POSITION_ON_DECK_OPEN{0, 0, -2};
    static constexpr Vec3 CALIBRATION_POINT_FOR_HAND_INDICATOR{0, 3.8f, 0};

    // Shuffle animation.
    static constexpr float SHUFFLING_TIME = 1;
    static constexpr float SHUFFLING_SPEED = 20;
    static constexpr float SHUFFLING_OFFSET = 3;
    static constexpr float SHUFFLING_HEIGHT = 3;

    // Limits and identifiers.
    static constexpr int MAX_DECK_SIZE = 200;
    static constexpr int MAX_SIZE_HISTORY = 100;
    static constexpr int PIN_NOTIFICATION_VALUE = 3;
    static constexpr int BACKGROUND_LAYER = 8;
    static constexpr int FOREGROUND_LAYER = 9;
    static constexpr std::uint32_t DEFAULT_UINT = 100000;
    static constexpr std::string_view APP_VERSION = "V 2.1.0";

    // Menu motion.
    static constexpr float UI_SPEED = 30;
    static constexpr Vec3 HIDDEN_UI_CARD_POSITION{-7.5f, -15, 0};
    static constexpr Vec3 VISIBLE_UI_CARD_POSITION{-7.5f, 0, 0};
    static constexpr Vec3 HIDDEN_UI_WINDOW_POSITION{20, 0, 0};
    static constexpr Vec3 VISIBLE_UI_WINDOW_POSITION{4, 0, 0};

    // Colours. The carried card is opaque, so that a player always sees what he carries; it is
    // tinted red where a drop on the board would be refused.
    static constexpr Color COLISION_COLOR = Color::FromBytes(255, 128, 128, 255);
    static constexpr Color NO_COLISION_COLOR = Color::FromBytes(255, 255, 255, 255);
    static constexpr Color BUTTON_HIGHLIGHT_COLOR = Color::FromBytes(0, 80, 255, 255);

    // The action that follows the first sign-in attempt.
    static constexpr std::string_view CALLBACK_FIRST_LOAD_MAIN_MENU = "first_load_main_menu";
};

}  // namespace felt
