// The elements of the player board's canvas that its behaviour binds to, as PlayerBoardCanvas
// makes them. They belong to the canvas and live as long as it does.
#pragma once

#include <memory>

namespace felt {

class Button;
class Canvas;
class RectTransform;
class Text;

struct PlayerBoardParts {
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    // The entry template, outside every canvas: the list is filled with copies of it.
    std::shared_ptr<RectTransform> elementPrefab;
    Text* playerCountLabel = nullptr;
    Text* watcherCountLabel = nullptr;  // "3 watching" under the count; empty while nobody watches
    RectTransform* playerBoardScrollView = nullptr;  // carries the list's ScrollRect
    RectTransform* playerList = nullptr;             // the scroll view's content, holding the entries
    RectTransform* historyScrollArea = nullptr;      // the history panel
    RectTransform* historyScrollView = nullptr;      // carries the history's ScrollRect
    RectTransform* historyText = nullptr;            // the history's text, the scroll view's content
    RectTransform* header = nullptr;
    Button* playerBoardButton = nullptr;
    Button* historyButton = nullptr;
    Button* qrCodeButton = nullptr;
};

}  // namespace felt
