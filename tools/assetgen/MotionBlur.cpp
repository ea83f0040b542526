/*
 * Blurs each row on its own with a sliding window, working on the raw pixel bytes of two pictures.
 * Horizontal prepares the pictures and hands matching rows to BlurRow.
 */
#include "MotionBlur.h"

#include <algorithm>

namespace felt {

Picture MotionBlur::Horizontal(Picture& source, int length) {
    Picture blurred(source.Width(), source.Height());
    // Finishes pending cairo drawing before the bytes are touched directly.
    source.Flush();
    blurred.Flush();
    // At least 1, because BlurRow divides by it.
    const int run = std::max(length, 1);
    for (int y = 0; y < source.Height(); ++y) {
        BlurRow(source.Pixels() + y * source.Stride(), blurred.Pixels() + y * blurred.Stride(),
                source.Width(), run);
    }
    blurred.MarkDirty();
    return blurred;
}

void MotionBlur::BlurRow(const std::uint8_t* in, std::uint8_t* out, int width, int length) {
    // Premultiplied channels average correctly as they are, alpha included.
    const int before = length / 2;
    // The window covers x itself too: length 5 reaches 2 back and 2 ahead, length 4 reaches 2 back
    // and 1 ahead.
    const int after = length - before - 1;
    for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int x = -before; x <= after; ++x) {
            if (x >= 0 && x < width) sum += in[x * 4 + channel];
        }
        for (int x = 0; x < width; ++x) {
            // Adding half the length rounds to nearest.
            out[x * 4 + channel] = std::uint8_t((sum + length / 2) / length);
            const int leaving = x - before;
            const int entering = x + after + 1;
            if (leaving >= 0) sum -= in[leaving * 4 + channel];
            if (entering < width) sum += in[entering * 4 + channel];
        }
    }
}

}  // namespace felt
