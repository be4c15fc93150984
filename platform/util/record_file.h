// A small file of texts under keys.
#pragma once

#include <classlib/base.h>

#include <string>
#include <string_view>
#include <vector>

// The file is read whole when it is opened, and every change replaces it in one step: a change that answers false has
// changed nothing. A deleted record keeps its place, marked, until its key is saved again.
class UTIL_API YFileIOEx {
public:
    using KeysEqual = bool (*)(std::wstring_view, std::wstring_view);

    // The rooms count a terminator. A missing file opens empty. A damaged or unreadable one does not open, so that
    // what may still be rescued from it is never overwritten.
    bool Create(const std::wstring& path, size_t keyRoom, size_t dataRoom, KeysEqual keysEqual);
    bool IsOpen() const { return m_keysEqual != nullptr; }
    void Close() { *this = {}; }

    // Adds a record or replaces its data. Refuses a key or data too long for its room.
    bool SaveCommData(std::wstring_view key, std::wstring_view data);
    bool RemoveComm(std::wstring_view key);

    // Indexes run below this count, which includes the deleted records.
    size_t GetRecordCount() const { return m_records.size(); }
    bool IsCommDataDelete(size_t index) const { return m_records.at(index).deleted; }
    const std::wstring& GetKeyData(size_t index) const { return m_records.at(index).key; }
    const std::wstring& GetCommData(size_t index) const { return m_records.at(index).data; }

private:
    struct Record {
        std::wstring key;
        std::wstring data;
        bool deleted = false;
    };

    static std::vector<Record> Parse(std::string_view bytes);
    static std::string Serialize(const std::vector<Record>& records);
    size_t IndexOf(std::wstring_view key) const;
    bool Put(size_t index, Record record);

    std::wstring m_path;
    size_t m_keyRoom = 0;
    size_t m_dataRoom = 0;
    KeysEqual m_keysEqual = nullptr;
    std::vector<Record> m_records;
};
