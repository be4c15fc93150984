#include "webbridge/mail/encoding.h"

#include <plinth/webbridge/web_process.h>

#include <util/base64.h>
#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/gzip.h>
#include <util/utf16.h>

#include <algorithm>
#include <climits>

namespace plinth {
namespace {

constexpr size_t kMostPlainBytes = 1024;

// The whole characters up to the first terminator.
std::wstring TextOfBytes(std::string_view bytes) {
    std::wstring text = util::Utf16Text(bytes);
    text.resize(util::FieldText(text).size());
    return text;
}

} // namespace

std::optional<Payload> EncodePayload(std::string_view bytes, std::string_view terminator) {
    if (bytes.size() <= kMostPlainBytes)
        return Payload{C2T(Base64Encode(std::string(bytes).append(terminator)))};
    const auto packed = bytes.size() <= LONG_MAX ? GZCompress(bytes) : std::nullopt;
    if (!packed)
        return std::nullopt;
    return Payload{C2T(Base64Encode(*packed)), static_cast<long>(bytes.size())};
}

std::optional<std::string> DecodePayload(std::wstring_view text, bool compressed, long sourceLength) {
    auto bytes = Base64Decode(T2C(text));
    if (!bytes || bytes->empty())
        return std::nullopt;
    if (!compressed)
        return bytes;
    // The length is the room that the text may fill; a text that fills less of it is whole all the same.
    return GZUncompress(*bytes, static_cast<size_t>(std::max(sourceLength, 0L)));
}

std::optional<std::wstring> DecodeUnlabelledText(std::wstring_view text) {
    const auto bytes = DecodePayload(text, false, 0);
    if (!bytes)
        return std::nullopt;
    return TextOfBytes(GZUncompress(*bytes, LONG_MAX).value_or(*bytes));
}

} // namespace plinth

long CWebProcess::EncodeData(std::wstring& text, std::wstring& payload, long& srcLen) {
    auto encoded = plinth::EncodePayload(util::Utf16Bytes(text), std::string(sizeof(wchar_t), '\0'));
    payload = encoded ? std::move(encoded->text) : L"";
    srcLen = encoded ? encoded->sourceLength : 0;
    return encoded ? OBJR_OK : OBJR_ERROR;
}

long CWebProcess::DecodeData(std::wstring& payload, std::wstring& text, long compress, long srcLen) {
    const auto bytes = plinth::DecodePayload(payload, compress != 0, srcLen);
    text = bytes ? plinth::TextOfBytes(*bytes) : L"";
    return bytes ? OBJR_OK : OBJR_ERROR;
}
