/*
 * Turns a text into a square grid of dark and light modules with libqrencode, copying the
 * library's result into the QRCode so that nothing of the library's outlives the call.
 */
#include "platform/ui/QRCode.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace felt {

std::optional<QRCode> QRCode::Encode(std::string_view text) {
    const std::string terminated(text);
    // The deleter frees the library's code on the failure return too.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeData(int(terminated.size()), reinterpret_cast<const unsigned char*>(terminated.data()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!encoded || encoded->width <= 0) return std::nullopt;
    QRCode code;
    code.size_ = encoded->width;
    code.modules_.resize(std::size_t(code.size_) * std::size_t(code.size_));
    // Each byte holds a module; its lowest bit is the colour (1: dark).
    for (std::size_t i = 0; i < code.modules_.size(); ++i) code.modules_[i] = (encoded->data[i] & 1) != 0;
    return code;
}

}  // namespace felt
