// Ini files: an image of one in memory, and reads and writes that go to the disk.
//
// A file is UTF-8 or UTF-16LE when it begins with that byte-order mark and code page 936 otherwise, whatever the
// system's code page is. Sections and keys match without regard to case, the first of two equal keys counts, a value
// loses the blanks and the pair of quotes around it, and comments (";") and damaged lines are skipped.
#pragma once

#include <classlib/base.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

// Never saved, so keys and values may hold any character. Not safe for use by several threads at once.
class UTIL_API YIniMapMemory {
public:
    // Replace the whole image. A file that cannot be read leaves it empty.
    void LoadFromFile(const std::wstring& path);
    void WriteAllStringW(std::wstring_view text);

    // Answer whether the key was found, and otherwise leave `value` alone. The view lasts until the next write. An
    // empty value is found, and is the integer 0.
    bool GetStringW(std::wstring_view section, std::wstring_view key, std::wstring_view& value) const;
    bool GetIntW(std::wstring_view section, std::wstring_view key, int& value) const;
    bool ExistSectionW(std::wstring_view section) const;

    void WriteStringW(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    void WriteIntW(std::wstring_view section, std::wstring_view key, int value);
    // Replaces the section's keys with the "key=value" entries, which line breaks or NULs separate.
    void WriteSectionW(std::wstring_view section, std::wstring_view entries);
    // Removes the keys; the section itself goes on existing.
    void ClearSectionW(std::wstring_view section);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };
    template <class Value>
    using NameMap = std::unordered_map<std::wstring, Value, NameHash, NameEqual>;

    NameMap<NameMap<std::wstring>> m_sections;
};

// The system's profile functions, but independent of its code page and safe against interruption.
class UTIL_API CYkProfile {
public:
    static int GetPrivateProfileIntW(std::wstring_view section, std::wstring_view key, int fallback,
                                     const std::wstring& path);
    static std::wstring GetPrivateProfileStringW(std::wstring_view section, std::wstring_view key,
                                                 std::wstring_view fallback, const std::wstring& path);
    // The same reads from an image of the file, for a caller that reads so many keys of it that reading the file for
    // each would take long.
    static int GetPrivateProfileIntW(std::wstring_view section, std::wstring_view key, int fallback,
                                     const YIniMapMemory& image);
    static std::wstring GetPrivateProfileStringW(std::wstring_view section, std::wstring_view key,
                                                 std::wstring_view fallback, const YIniMapMemory& image);

    // Stores each "key=value" with a NUL after it, then a second NUL, and answers the length without that last one.
    // A section that does not fit is cut, still ends in two NULs, and answers the buffer's size less two.
    static size_t GetPrivateProfileSectionW(std::wstring_view section, std::span<wchar_t> buffer,
                                            const std::wstring& path);

    // Keeps the file's encoding and every other line, and replaces the file in one step; a new file is code page 936.
    // Refuses what would not read back as this one entry: a line break, "]" in the section, "=" in the key, or a
    // character that the encoding lacks.
    static bool WritePrivateProfileStringW(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                                           const std::wstring& path);
};
