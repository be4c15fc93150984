#include "webbridge/mail/attachment_record.h"

#include <util/fixed_text.h>

namespace plinth {
namespace {

using Key = tagYCommodityReference;

constexpr long kHeaderLength = sizeof(tagMailAttachRec);

std::optional<tagMailAttachRec> HeaderOf(std::string_view bytes) {
    auto header = RecordAt<tagMailAttachRec>(bytes);
    if (!header || header->headerLength < kHeaderLength || header->totalLength <= header->headerLength ||
        header->totalLength > std::ssize(bytes))
        return std::nullopt;
    header->description[kDescriptionLength] = L'\0';
    return header;
}

} // namespace

std::string WriteRecord(const Attachment& attachment) {
    tagMailAttachRec header{.totalLength = static_cast<long>(sizeof(header) + attachment.data.size()),
                            .type = attachment.type,
                            .headerLength = kHeaderLength};
    util::CopyCut(header.description, attachment.description);
    return std::string(BytesOf(&header)).append(attachment.data);
}

std::optional<Attachment> ReadRecord(std::string_view bytes) {
    const auto header = HeaderOf(bytes);
    if (!header)
        return std::nullopt;
    return Attachment{header->type, std::wstring(util::FieldText(header->description)),
                      std::string(bytes.substr(0, header->totalLength).substr(header->headerLength))};
}

std::optional<std::string> VetRecord(std::string bytes) {
    const auto header = HeaderOf(bytes);
    if (!header || !IsAttachType(header->type))
        return std::nullopt;
    const bool holdsKeys = header->type == ATTACHTYPE_STOCKS || header->type == ATTACHTYPE_POOL;
    if (holdsKeys && (header->totalLength - header->headerLength) % sizeof(Key) != 0)
        return std::nullopt;
    bytes.resize(header->totalLength);
    bytes.replace(0, sizeof(*header), BytesOf(&*header));
    return bytes;
}

int Attach(tagOpenMail& mail, std::string record) {
    mail.attachments[mail.nextAttachId] = std::move(record);
    return mail.nextAttachId++;
}

std::string DataOfKeys(const std::vector<Key>& keys) {
    return std::string(BytesOf(keys.data(), keys.size()));
}

std::optional<std::vector<Key>> KeysOfData(std::string_view data) {
    if (data.size() % sizeof(Key) != 0)
        return std::nullopt;
    std::vector<Key> keys(data.size() / sizeof(Key));
    data.copy(reinterpret_cast<char*>(keys.data()), data.size());
    return keys;
}

} // namespace plinth
