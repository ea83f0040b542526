#include "lifecycle/QRCodePopup.h"

#include "menus/MenuWidgets.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace felt {

namespace {
constexpr float kMargin = 16;
}  // namespace

QRCodePopup::QRCodePopup(CanvasSet& canvases, int sortOrder, std::function<void()> onClose)
    : canvas_(canvases.Add("QRCodePopupCanvas", sortOrder, CanvasScaler::Physical({1600, 800}))) {
    RectTransform& popup = canvas_.Root().AddChild("QRCodePopup");
    // Its own size where the screen has room, the screen's less a margin where not.
    popup.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kMargin, -2 * kMargin});
    popup.SetMaxSize({520, 640});
    MenuWidgets::Panel(popup, "Background", {0, 0}, {1, 1}, MenuWidgets::kPlate);
    RectTransform& code = popup.AddChild("Code");
    code.Place({0.08f, 0.34f}, {0.92f, 0.95f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    code.Add<Image>(kPicture).square = true;
    text_ = &MenuWidgets::Label(popup, "Text", {0.05f, 0.2f}, {0.95f, 0.3f}, "", MenuWidgets::Style(34));
    MenuWidgets::LabelButton(popup, "CloseButton", {0.3f, 0.04f}, {0.7f, 0.16f}, "X", std::move(onClose), 32);
    canvas_.SetEnabled(false);
}

void QRCodePopup::SetText(std::string text) { text_->text = std::move(text); }

void QRCodePopup::Show() { canvas_.SetEnabled(true); }

void QRCodePopup::Hide() { canvas_.SetEnabled(false); }

bool QRCodePopup::IsShown() const { return canvas_.IsEnabled(); }

}  // namespace felt
