#include <util/code_page.h>

#include <util/fixed_text.h>

std::string T2C(std::wstring_view text, UINT codePage) {
    const auto convert = [&](char* out, size_t room) {
        return static_cast<size_t>(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out,
                                                       static_cast<int>(room), nullptr, nullptr));
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), bytes.size());
    return bytes;
}

std::wstring C2T(std::string_view text, UINT codePage) {
    const auto convert = [&](wchar_t* out, size_t room) {
        return static_cast<size_t>(
            MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(room)));
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

size_t T2C(std::span<char> field, std::wstring_view text, UINT codePage) {
    if (field.empty())
        return 0;
    // Every character takes a byte or more, so what lies beyond the field's size cannot fit.
    text = util::Cut(text, field.size() - 1);
    std::string bytes = T2C(text, codePage);
    while (bytes.size() >= field.size()) {
        text = util::Cut(text, text.size() - 1);
        bytes = T2C(text, codePage);
    }
    return util::CopyCut(field, bytes);
}
