// Making attachment records, and taking apart those that others made.
#pragma once

#include <plinth/webbridge/mail_attachment.h>
#include <plinth/webbridge/open_mail.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

inline constexpr size_t kDescriptionLength = sizeof(tagMailAttachRec::description) / sizeof(wchar_t) - 1;

// The operations that a page may ask for.
inline constexpr long kOpAddToSelected = 0;
inline constexpr long kOpApply = 1;
inline constexpr long kOpNothing = 2;

struct Attachment {
    BYTE type = 0;
    std::wstring description;
    std::string data;
};

constexpr bool IsAttachType(long type) {
    return (type >= ATTACHTYPE_STOCKS && type <= ATTACHTYPE_FORMULA) ||
           (type >= ATTACHTYPE_FIRST_PAGE && type <= MAXBYTE);
}

// The description is cut to fit.
std::string WriteRecord(const Attachment& attachment);
// Nothing unless the record's lengths lie within the bytes and leave room for data.
std::optional<Attachment> ReadRecord(std::string_view bytes);
// A record from somebody else's mail, trimmed to its length and with its description terminated, if it is valid.
std::optional<std::string> VetRecord(std::string bytes);

// Answers the record's ID.
int Attach(tagOpenMail& mail, std::string record);

template <class Record>
std::string_view BytesOf(const Record* records, size_t count = 1) {
    return {reinterpret_cast<const char*>(records), count * sizeof(Record)};
}

// Nothing when there are too few bytes.
template <class Record>
std::optional<Record> RecordAt(std::string_view bytes) {
    Record record{};
    if (bytes.copy(reinterpret_cast<char*>(&record), sizeof(record)) < sizeof(record))
        return std::nullopt;
    return record;
}

std::string DataOfKeys(const std::vector<tagYCommodityReference>& keys);
// Nothing unless the data is a whole number of keys.
std::optional<std::vector<tagYCommodityReference>> KeysOfData(std::string_view data);

} // namespace plinth
