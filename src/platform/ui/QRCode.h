// A QR code of a text, as its square of modules (libqrencode, error correction M, the smallest
// version that holds the text in 8-bit mode). A scanner reads it from any picture that draws each
// dark module dark on a light ground with a light margin around (QRCodeImage does).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace felt {

class QRCode {
public:
    // None when the text is too long for any QR code or the encoder fails.
    static std::optional<QRCode> Encode(std::string_view text);

    int Size() const { return size_; }
    bool Dark(int x, int y) const { return modules_[std::size_t(y) * std::size_t(size_) + std::size_t(x)]; }

private:
    int size_ = 0;
    std::vector<bool> modules_;
};

}  // namespace felt
