#include "lifecycle/QRCodePopup.h"

#include "menus/MenuWidgets.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/QRCodeImage.h"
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
    // Over the popup's upper part; the code keeps to the largest square there.
    code.Place({0.08f, 0.36f}, {0.92f, 0.96f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    code_ = &code.Add<QRCodeImage>();
    code_->SetText(kGamePage);
    address_ = &MenuWidgets::Label(popup, "Address", {0.05f, 0.27f}, {0.95f, 0.34f}, "", MenuWidgets::Style(30));
    text_ = &MenuWidgets::Label(popup, "Text", {0.05f, 0.18f}, {0.95f, 0.26f}, "", MenuWidgets::Style(30));
    MenuWidgets::LabelButton(popup, "CloseButton", {0.3f, 0.03f}, {0.7f, 0.15f}, "X", std::move(onClose), 32);
    canvas_.SetEnabled(false);
}

void QRCodePopup::SetText(std::string text) { text_->text = std::move(text); }

void QRCodePopup::SetLink(std::string link, std::string address) {
    if (!code_->SetText(link)) code_->SetText(kGamePage);  // a link too long for a code: the page
    address_->text = std::move(address);
}

const std::string& QRCodePopup::Link() const { return code_->GetText(); }

const std::string& QRCodePopup::AddressText() const { return address_->text; }

void QRCodePopup::Show() { canvas_.SetEnabled(true); }

void QRCodePopup::Hide() { canvas_.SetEnabled(false); }

bool QRCodePopup::IsShown() const { return canvas_.IsEnabled(); }

}  // namespace felt
