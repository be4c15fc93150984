// How titles, bodies and attachments travel inside a mail: as Base64, over gzip when they are long.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinth {

struct Payload {
    std::wstring text;
    long sourceLength = 0; // The number of bytes before compression; 0 when they are not compressed.
};

// `terminator` follows the bytes only where they are not compressed.
std::optional<Payload> EncodePayload(std::string_view bytes, std::string_view terminator = {});

// Nothing unless it is Base64 of at least one byte and, when compressed, expands to at most `sourceLength` bytes.
std::optional<std::string> DecodePayload(std::wstring_view text, bool compressed, long sourceLength);

// For a text that comes without its lengths: it counts as compressed when it is valid gzip.
std::optional<std::wstring> DecodeUnlabelledText(std::wstring_view text);

} // namespace plinth
