#include <util/base64.h>

#include <array>
#include <climits>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr std::uint8_t kNoDigit = UINT8_MAX;

constexpr auto kDigitValues = [] {
    std::array<std::uint8_t, UCHAR_MAX + 1> values{};
    values.fill(kNoDigit);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}();

// Takes bits in groups of one width and gives them back in groups of another.
class BitQueue {
public:
    int Size() const { return m_size; }

    void Push(unsigned value, int width) {
        m_bits = m_bits << width | value;
        m_size += width;
    }

    unsigned Pop(int width) {
        m_size -= width;
        return m_bits >> m_size & ((1U << width) - 1);
    }

private:
    unsigned m_bits = 0;
    int m_size = 0;
};

} // namespace

std::string Base64Encode(std::string_view bytes) {
    const size_t length = Base64EncodeGetRequiredLength(bytes.size());
    std::string text;
    text.reserve(length);
    BitQueue bits;
    for (const unsigned char byte : bytes) {
        bits.Push(byte, CHAR_BIT);
        while (bits.Size() >= kDigitBits)
            text += kAlphabet[bits.Pop(kDigitBits)];
    }
    if (bits.Size() > 0) {
        bits.Push(0, kDigitBits - bits.Size());
        text += kAlphabet[bits.Pop(kDigitBits)];
    }
    text.resize(length, kPadding);
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(Base64DecodeGetRequiredLength(text.size()));
    BitQueue bits;
    int padding = 0;
    for (const char character : text) {
        const std::uint8_t digit = kDigitValues[static_cast<unsigned char>(character)];
        if (digit != kNoDigit && padding == 0) {
            bits.Push(digit, kDigitBits);
            if (bits.Size() >= CHAR_BIT)
                bytes += static_cast<char>(bits.Pop(CHAR_BIT));
        } else if (character == kPadding) {
            ++padding;
        } else if (kWhiteSpace.find(character) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    // A lone last digit holds no whole byte, and each padding character stands for two bits left over.
    if (bits.Size() == kDigitBits || padding > bits.Size() / 2)
        return std::nullopt;
    return bytes;
}
