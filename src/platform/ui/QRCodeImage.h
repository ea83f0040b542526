// A QR code drawn on an element: a light square over the element's largest centred square, the
// code's modules dark on it, with the four-module light margin scanners need. Without a code
// (none set, or a text too long) only the light square is drawn.
#pragma once

#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/QRCode.h"
#include "platform/ui/UiComponent.h"

namespace felt {

class QRCodeImage : public UiComponent {
public:
    static constexpr int kMargin = 4;  // modules

    // Encodes `text`; false when it cannot be.
    bool SetText(std::string text);
    const std::string& GetText() const { return text_; }
    const std::optional<QRCode>& Code() const { return code_; }

    Color dark = Color::FromBytes(0, 0, 0);
    Color light = Color::FromBytes(255, 255, 255);

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<QRCodeImage>(*this); }
    void Draw(UiPainter& painter) const override;

private:
    std::string text_;
    std::optional<QRCode> code_;
};

}  // namespace felt
