// Files that the library reads back from the disk or from the host's stores, after somebody else or the disk damaged
// them: stored mails and their attachments, ini files, the user's own files and contact workbooks. Each kind starts
// from well-formed files that the library itself wrote, then cuts them, flips and moves their bytes and pieces and
// fills their fields with absurd values, all from a fixed seed. Nothing may crash or hang, and a reader that has to
// refuse must do so. These run on guard pages, so an overrun faults where it happens.
#include "config/config_fixture.h"
#include "webbridge/mail_fixture.h"

#include "host/services/address_book.h"

#include "guard_pages.h"

#include <util/excel.h>
#include <util/gzip.h>
#include <util/ini.h>
#include <util/markup.h>
#include <util/utf16.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <random>

namespace test {
namespace {

using namespace std::literals;

using ByteTexts = std::vector<std::string>;

// A long run by hand sets PLINTH_HOSTILE_MUTATIONS to more.
size_t Mutations(size_t usual) {
    wchar_t wanted[16] = L"";
    if (GetEnvironmentVariableW(L"PLINTH_HOSTILE_MUTATIONS", wanted, std::size(wanted)) != 0)
        return std::wcstoul(wanted, nullptr, 10);
    return usual;
}

// Damages texts or bytes at random, the same way at every run.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : m_random(seed) {}

    size_t Pick(size_t count) { return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }
    template <class Item>
    const Item& Any(const std::vector<Item>& items) {
        return items[Pick(items.size())];
    }

    // A few flipped bits, inserted tokens, deleted, doubled, replaced or copied pieces.
    template <class Text>
    Text Mutate(Text text, const std::vector<Text>& tokens) {
        using Unit = typename Text::value_type;
        for (size_t step = Pick(4) + 1; step > 0; --step) {
            const size_t at = Pick(text.size() + 1);
            const size_t length = std::min(text.size() - at, Pick(kLongestPiece) + 1);
            switch (Pick(6)) {
            case 0:
                if (at < text.size())
                    text[at] = static_cast<Unit>(text[at] ^ (1U << Pick(sizeof(Unit) * CHAR_BIT)));
                break;
            case 1:
                text.insert(at, Any(tokens));
                break;
            case 2:
                text.erase(at, length);
                break;
            case 3:
                text.insert(at, text.substr(at, length));
                break;
            case 4:
                text.replace(at, length, Any(tokens));
                break;
            default:
                text.insert(at, text.substr(Pick(text.size() + 1), Pick(kLongestPiece * 4) + 1));
            }
        }
        return text;
    }

private:
    static constexpr size_t kLongestPiece = 16;

    std::mt19937 m_random;
};

// The lengths at which a text of `size` units is cut: none, all but one, and evenly between.
std::vector<size_t> CutLengths(size_t size, size_t count) {
    std::vector<size_t> lengths{0, 1, size - 1};
    for (size_t step = 1; step < count; ++step)
        lengths.push_back(size * step / count);
    std::erase_if(lengths, [size](size_t length) { return length >= size; });
    return lengths;
}

template <class Field>
void Poke(std::string& bytes, size_t offset, Field value) {
    if (offset + sizeof(value) <= bytes.size())
        std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

template <class Field>
Field Peek(std::string_view bytes, size_t offset) {
    Field value{};
    if (offset + sizeof(value) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

// Counts and lengths that readers trust at their peril, for a field in a file of `size` bytes.
std::vector<std::uint32_t> AbsurdCounts(size_t size) {
    const auto whole = static_cast<std::uint32_t>(size);
    return {0,          1,          2,         0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
            0xFFFFFFFE, 0xFFFFFFFD, whole - 1, whole,      whole + 1,  whole * 2};
}

bool IsDocument(std::wstring_view text, std::wstring_view root) {
    CMarkupSTL reader;
    return reader.SetDoc(text) && reader.FindElem(root);
}

// Mails --------------------------------------------------------------------------------------------------------------

const std::vector<std::wstring> kMarkupTokens = {
    L"<",
    L">",
    L"</",
    L"/>",
    L"=",
    L"\"",
    L"'",
    L"&",
    L"&amp;",
    L"&#0;",
    L"&#x110000;",
    L"&#xD800;",
    L"&#99999999999;",
    L"&unknown;",
    L"<![CDATA[",
    L"]]>",
    L"<!--",
    L"-->",
    L"<?pi x?>",
    L"<!DOCTYPE mail [<!ENTITY e \"&e;&e;\">]>",
    L"<mail>",
    L"</mail>",
    L"<content>",
    L"</content>",
    L"<attach>",
    L"</attach>",
    L"<attach compress=\"1\" compresssrclen=\"2147483647\">",
    L"<title compress=\"1\" compresssrclen=\"-1\">",
    L"<text compress=\"0\" compresssrclen=\"4294967296\">",
    L"<info seq=\"-1\" type=\"99999999999\" producttype=\";;;\" larkcode=\"|||\">",
    L" compress=\"1\"",
    L" compresssrclen=\"1\"",
    L" a=\"1\" a=\"2\"",
    L"\0"s,
    L"\xD800",
    L"\xDC00",
    L"\xFFFF",
    L"====",
    L"H4sIAAAAAAAA",
    std::wstring(5000, L'A'),
};

const std::vector<std::wstring> kBase64Tokens = {
    L"=", L"==", L"*", L" ", L"\r\n", L"A", L"////", L"\xFF21", L"\xD800", L"&#61;", std::wstring(3000, L'/'),
};

const ByteTexts kByteTokens = {
    "\0"s,
    "\0\0\0\0"s,
    "\xFF",
    "\xFF\xFF\xFF\xFF",
    "\xFF\xFF\xFF\x7F",
    "\x00\x00\x00\x80"s,
    "\x1F\x8B\x08\x00"s,
    "\x09\x01\x00\x00"s,
    "\x11\x01\x00\x00"s,
    "\x00\xD8"s,
    "\x00\xDC"s,
    std::string(300, 'A'),
    std::string(1500, '\0'),
};

// The attribute values that a damaged mail may hold for a number.
const std::vector<std::wstring> kAbsurdNumbers = {
    L"",           L"-1",         L"0",           L"1",          L"2",          L"1025",
    L"2147483647", L"2147483648", L"-2147483648", L"4294967295", L"4294967296", L"99999999999999999999",
    L" 7",         L"0x10",       L"1e9",         L"\xD800",
};

// Where the payloads of the title, the text and the attachments stand.
struct Span {
    size_t begin;
    size_t end;
};

std::vector<Span> PayloadsOf(const std::wstring& document) {
    std::vector<Span> payloads;
    for (const std::wstring_view tag : {L"<title"sv, L"<text"sv, L"<attach"sv}) {
        for (size_t at = document.find(tag); at != std::wstring::npos; at = document.find(tag, at + 1)) {
            const size_t begin = document.find(L'>', at);
            const size_t end = begin == std::wstring::npos ? begin : document.find(L"</", begin);
            if (end != std::wstring::npos && end > begin + 1)
                payloads.push_back({begin + 1, end});
        }
    }
    return payloads;
}

// The spans of the values of the numeric attributes that readers take from stored mails.
std::vector<Span> NumbersOf(const std::wstring& document) {
    std::vector<Span> numbers;
    for (const std::wstring_view name : {L"compress=\""sv, L"compresssrclen=\""sv, L"seq=\""sv, L"type=\""sv}) {
        for (size_t at = document.find(name); at != std::wstring::npos; at = document.find(name, at + 1)) {
            const size_t begin = at + name.size();
            const size_t end = document.find(L'"', begin);
            if (end != std::wstring::npos)
                numbers.push_back({begin, end});
        }
    }
    return numbers;
}

// The attachment list of a reply that holds one mail: what follows its content.
std::wstring AttachmentsOf(const std::wstring& reply) {
    constexpr std::wstring_view kContentEnd = L"</content>";
    const size_t content = reply.rfind(kContentEnd);
    const size_t end = reply.rfind(L"</mail>");
    if (content == std::wstring::npos || end == std::wstring::npos || end < content)
        return {};
    return reply.substr(content + kContentEnd.size(), end - content - kContentEnd.size());
}

std::vector<std::wstring> AttachmentIds(const std::wstring& list) {
    std::vector<std::wstring> ids;
    CMarkupSTL reader(L"<list>" + list + L"</list>");
    if (!reader.FindElem(L"list") || !reader.IntoElem())
        return ids;
    while (reader.FindElem(L"attach"))
        ids.push_back(reader.GetAttrib(L"id"));
    return ids;
}

std::wstring PayloadElement(std::wstring_view name, const std::string& payload, long compressedFrom) {
    return util::Format(L"<%s compress=\"%d\" compresssrclen=\"%ld\">", std::wstring(name).c_str(),
                        compressedFrom != 0 ? 1 : 0, compressedFrom) +
           C2T(Base64Encode(payload)) + L"</" + std::wstring(name) + L">";
}

std::wstring MailOfElements(const std::wstring& elements) {
    return L"<mail><from>a</from><to>b</to><content><title compress=\"0\"></title><text compress=\"0\"></text>" +
           elements + L"</content></mail>";
}

class HostileStoredMails : public MailTest {
protected:
    HostileStoredMails() {
        EXPECT_TRUE(GuardPagesEnabled());
        // A pool named after a block that comes with the terminal would wait for the user in a dialog.
        std::erase_if(blocks.selfSelected, [](const host::Block& block) { return block.info.id <= kLastBuiltIn; });
    }

    std::wstring Send(const wchar_t* keyword, const std::wstring& argument) {
        CString result;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&Process()), keyword, argument.c_str(), nullptr,
                                      nullptr, result);
        if (++m_sent % kCallsBetweenDeliveries == 0)
            Pump();
        return result.Str();
    }

    // A mail that the library composed and saved, with each kind of attachment, compressed texts and every field.
    std::wstring ComposedMail() {
        const std::wstring seq = DraftWith({L"1|SH600000", L"3|SH600000,7", L"150|页面的附件"});
        const std::wstring title = std::wstring(300, L'题') + L"<&>\"" + std::wstring(300, L'T');
        std::wstring body;
        while (body.size() < 3000)
            body += L"正文 <b>&amp; \"引号\"\r\n";
        const std::wstring page =
            L"<mail seq=\"" + seq +
            L"\"><from name=\"甲\">me</from><to name=\"乙;丙\">you;him</to>"
            L"<extra>x&lt;y</extra><attach id=\"0\"/><attach id=\"1\"/><attach id=\"2\"/>"
            L"<commodity>600000,000001,600036</commodity><title style=\"bold\">" +
            util::EscapeXml(title) +
            L"</title><type no=\"4\" prodtype=\"3\" subno=\"s\">种类</type><larkcode>SH600000|SZ000001</larkcode>"
            L"<producttype no=\"1\" taskid=\"2\">a;b</producttype><content>" +
            util::EscapeXml(body) + L"</content></mail>";
        EXPECT_TRUE(Call(L"S_MSG_SAVE", page).starts_with(seq + L"|"));
        return store.Find(std::stoul(seq))->document;
    }

    // Records that others wrote, stored again by the library, which compresses the long ones.
    std::wstring ForwardedMail(const std::vector<std::string>& records) {
        Read(MailWith(records));
        EXPECT_FALSE(Call(L"S_MSG_FORWARD", std::to_wstring(store.mails.rbegin()->first)).empty());
        const std::wstring draft = std::to_wstring(store.mails.rbegin()->first);
        std::wstring page = L"<mail seq=\"" + draft + L"\"><to>x</to>";
        for (size_t id = 0; id < records.size(); ++id)
            page += util::Format(L"<attach id=\"%zu\"/>", id);
        page += L"<title>转发</title><content>短</content></mail>";
        EXPECT_TRUE(Call(L"S_MSG_SAVE", page).starts_with(draft + L"|"));
        return store.Find(std::stoul(draft))->document;
    }

    std::string Pool(size_t count, std::wstring name) {
        std::string keys;
        const std::wstring_view codes[] = {L"SH600000", L"SZ000002", L"SH600036", L"HK00700"};
        for (size_t index = 0; index < count; ++index)
            keys += Bytes(Key(codes[index % std::size(codes)]));
        return AttachRecord(ATTACHTYPE_POOL, keys, std::move(name));
    }

    std::string Drawing(DWORD textBytes = 2) {
        return Bytes(tagDrawLineAttach{Key(L"SH600036"), {.cbSize = 1453, .hostData1 = {42}, .mode = 3}}) +
               Bytes(tagDrawLineEntry{.textBytes = textBytes}) + Bytes(L'线');
    }

    std::vector<std::string> SomeRecords() {
        return {Pool(100, L"池子"), AttachRecord(ATTACHTYPE_FORMULA, "a formula\0with a zero"s),
                AttachRecord(3, Drawing()), AttachRecord(ATTACHTYPE_STOCKS, Bytes(Key(L"SZ000001")), L"SZ000001")};
    }

    // Reads the stored mail through every path that reads one, and answers what G_MSG_GET gave.
    std::wstring ReadEverywhere(const std::wstring& document) {
        const host::Mail& mail = store.Receive(document);
        const std::wstring seq = std::to_wstring(mail.header.seq);
        const std::wstring data = Send(L"G_MSG_GET", seq);
        EXPECT_TRUE(data.empty() || IsDocument(data, L"root")) << data.substr(0, kShown);
        EXPECT_EQ(Send(L"G_MSG_GET_EX", std::to_wstring(mail.serverSeq)), data);

        const std::wstring attachments = Send(L"G_MSG_ATTACH", seq);
        EXPECT_TRUE(attachments.empty() || IsDocument(attachments, L"mail")) << attachments.substr(0, kShown);
        const std::wstring listed = AttachmentsOf(data);
        for (const std::wstring& id : AttachmentIds(listed)) {
            for (int op = 0; op <= kLastOp; ++op)
                ExpectOperationReply(Send(L"S_MSG_OP", seq + L"\r\n" + id + L"|" + std::to_wstring(op)));
        }
        if (!data.empty())
            ExpectAttachmentsSurviveASave(seq, listed);
        return data;
    }

    static void ExpectOperationReply(const std::wstring& reply) {
        static const std::set<std::wstring, std::less<>> kReplies = {L"",   L"1",  L"-1", L"-2", L"-3",
                                                                     L"-4", L"-5", L"-6", L"-7", L"-8"};
        EXPECT_TRUE(kReplies.contains(reply)) << reply;
    }

    // What was taken from a damaged mail is stored again whole, and reads back the same.
    void ExpectAttachmentsSurviveASave(const std::wstring& seq, const std::wstring& listed) {
        const std::wstring forwarded = Send(L"S_MSG_FORWARD", seq);
        // The mail that is held is forwarded without a root.
        ASSERT_TRUE(IsDocument(forwarded, L"mail")) << forwarded.substr(0, kShown);
        EXPECT_EQ(AttachmentsOf(forwarded), listed);

        const std::wstring draft = std::to_wstring(store.mails.rbegin()->first);
        std::wstring page = L"<mail seq=\"" + draft + L"\"><to>x</to>";
        for (const std::wstring& id : AttachmentIds(listed))
            page += L"<attach id=\"" + id + L"\"/>";
        EXPECT_TRUE(Send(L"S_MSG_SAVE", page + L"</mail>").starts_with(draft + L"|"));
        Send(L"S_MSG_DROP", draft);
        EXPECT_EQ(AttachmentsOf(Send(L"G_MSG_GET", draft)), listed);
    }

    static constexpr WORD kLastBuiltIn = 9;
    // Adding to the self-selected, applying, and nothing.
    static constexpr int kLastOp = 2;
    static constexpr size_t kCallsBetweenDeliveries = 16;
    static constexpr size_t kShown = 300;

private:
    size_t m_sent = 0;
};

class HostileMailDocuments : public HostileStoredMails {
protected:
    std::wstring MutatedPayloads(const std::wstring& document) {
        const auto payloads = PayloadsOf(document);
        if (payloads.empty())
            return document;
        const Span span = mutator.Any(payloads);
        const std::wstring text = document.substr(span.begin, span.end - span.begin);
        std::wstring damaged;
        const auto bytes = Base64Decode(T2C(text));
        if (mutator.Pick(3) == 0 || !bytes) {
            damaged = mutator.Mutate(text, kBase64Tokens);
        } else if (bytes->starts_with("\x1F\x8B") && mutator.Pick(2) == 0) {
            // A gzip stream that is intact, around bytes that are not.
            const auto inflated = GZUncompress(*bytes, kMostInflated);
            const auto packed = GZCompress(mutator.Mutate(inflated.value_or(*bytes), kByteTokens));
            damaged = C2T(Base64Encode(packed.value_or("")));
        } else {
            damaged = C2T(Base64Encode(mutator.Mutate(*bytes, kByteTokens)));
        }
        return document.substr(0, span.begin) + damaged + document.substr(span.end);
    }

    std::wstring AbsurdNumber(std::wstring document) {
        const auto numbers = NumbersOf(document);
        if (numbers.empty())
            return document;
        const Span span = mutator.Any(numbers);
        return document.replace(span.begin, span.end - span.begin, mutator.Any(kAbsurdNumbers));
    }

    static std::vector<std::wstring> HugeMails() {
        constexpr size_t kDeep = 100000;
        std::wstring opened;
        std::wstring closed;
        for (size_t level = 0; level < kDeep; ++level) {
            opened += L"<a>";
            closed += L"</a>";
        }
        const auto bomb = GZCompress(std::string(kBombBytes, '\0')).value_or("");
        std::wstring many;
        const std::wstring one = PayloadElement(L"attach", AttachRecord(150, "x"), 0);
        for (size_t count = 0; count < kManyAttachments; ++count)
            many += one;
        return {
            MailOfElements(opened + closed),
            MailOfElements(opened),
            L"<mail><content><title compress=\"0\">" + opened + closed + L"</title></content></mail>",
            MailOfElements(PayloadElement(L"attach", std::string(kBombBytes / 4, 'A'), 0)),
            L"<mail><content>" + PayloadElement(L"title", bomb, kBombBytes) + PayloadElement(L"text", bomb, 1) +
                PayloadElement(L"attach", bomb, kBombBytes) + L"</content></mail>",
            MailOfElements(many),
            L"<mail" + std::wstring(kDeep, L' ') + L"a=\"1\"" + L"><content/></mail>",
        };
    }

    static constexpr size_t kMostInflated = 1 << 20;
    static constexpr size_t kBombBytes = 8 << 20;
    static constexpr size_t kManyAttachments = 5000;

    Mutator mutator{0x4D41494C};
};

TEST_F(HostileMailDocuments, AreReadWithoutHarmAndRefusedWhenCutShort) {
    const std::vector<std::wstring> seeds = {
        ComposedMail(),
        ForwardedMail(SomeRecords()),
        MailWith(SomeRecords()),
        L"<mail><from>a</from><to>b</to><content><title compress=\"0\"></title><text compress=\"0\"></text>"
        L"<info seq=\"5\" type=\"1\">3,4</info></content></mail>",
    };
    for (const std::wstring& seed : seeds) {
        // All but the receipt carry attachments.
        EXPECT_TRUE(!AttachmentsOf(ReadEverywhere(seed)).empty() || &seed == &seeds.back());
        // A document cut short is not well formed, so the mail reads as nothing.
        for (const size_t length : CutLengths(seed.size(), 24)) {
            if (length > 0) {
                EXPECT_EQ(ReadEverywhere(seed.substr(0, length)), L"") << length;
            }
        }
        for (size_t count = Mutations(30); count > 0; --count) {
            ReadEverywhere(mutator.Mutate(seed, kMarkupTokens));
            ReadEverywhere(MutatedPayloads(seed));
            ReadEverywhere(AbsurdNumber(seed));
        }
    }
    for (const std::wstring& huge : HugeMails())
        ReadEverywhere(huge);
    EXPECT_EQ(Send(L"G_SYS_UserName", {}).substr(0, 4), L"demo");
}

// Attachments ---------------------------------------------------------------------------------------------------------

class HostileAttachments : public HostileStoredMails {
protected:
    static constexpr size_t kTotalAt = 0;
    static constexpr size_t kTypeAt = 4;
    static constexpr size_t kDescriptionAt = 5;
    static constexpr size_t kDescriptionBytes = 256;
    static constexpr size_t kHeaderLengthAt = 261;
    static constexpr size_t kHeaderLength = 265;
    static constexpr size_t kKeyBytes = sizeof(tagYCommodityReference);
    static constexpr size_t kDrawBlockAt = kHeaderLength + kKeyBytes;
    static constexpr size_t kEntriesAt = kDrawBlockAt + sizeof(tagDrawBlock);
    static constexpr size_t kEntryTextBytesAt = offsetof(tagDrawLineEntry, textBytes);

    // A record whose header, description or data are damaged in one of the ways that matter.
    std::string Damaged(std::string record) {
        const auto counts = AbsurdCounts(record.size());
        switch (mutator.Pick(7)) {
        case 0:
            Poke(record, kTotalAt, mutator.Any(counts));
            break;
        case 1:
            Poke(record, kHeaderLengthAt, mutator.Any(counts));
            break;
        case 2:
            Poke(record, kTypeAt, static_cast<BYTE>(mutator.Any(kTypes)));
            break;
        case 3:
            // No terminator, or half a character at the end.
            record.replace(kDescriptionAt, kDescriptionBytes,
                           std::string(kDescriptionBytes, mutator.Pick(2) ? 'A' : '\xD8'));
            break;
        case 4:
            if (record[kTypeAt] == ATTACHTYPE_DRAWLINES) {
                Poke(record, kDrawBlockAt, mutator.Any(counts));
                Poke(record, kEntriesAt + kEntryTextBytesAt, mutator.Any(counts));
            } else {
                record.resize(kHeaderLength + mutator.Pick(record.size() - kHeaderLength + kKeyBytes));
            }
            break;
        case 5:
            return mutator.Mutate(std::move(record), kByteTokens);
        default:
            record = mutator.Mutate(std::move(record), kByteTokens);
            Poke(record, kTotalAt, static_cast<DWORD>(record.size()));
        }
        return record;
    }

    // Plain, or compressed with the right length or another.
    std::wstring Stored(const std::string& record) {
        if (mutator.Pick(2) == 0)
            return PayloadElement(L"attach", record, 0);
        const auto packed = GZCompress(record).value_or("");
        const long lengths[] = {static_cast<long>(record.size()),
                                static_cast<long>(record.size()) - 1,
                                static_cast<long>(record.size()) + 1,
                                0,
                                -1,
                                LONG_MAX};
        return PayloadElement(L"attach", packed, lengths[mutator.Pick(std::size(lengths))]);
    }

    // Whatever the damage, none of these is a record.
    static bool PlainlyInvalid(std::string_view record) {
        const auto total = Peek<DWORD>(record, kTotalAt);
        const auto type = static_cast<BYTE>(record.size() > kTypeAt ? record[kTypeAt] : 0);
        return record.size() < kHeaderLength || total > record.size() || total <= kHeaderLength ||
               Peek<DWORD>(record, kHeaderLengthAt) == total || type == 0 ||
               (type > ATTACHTYPE_FORMULA && type < ATTACHTYPE_FIRST_PAGE);
    }

    const std::vector<long> kTypes = {0, 1, 2, 3, 4, 5, 50, 100, 101, 150, 255};
    const std::string sentinel = AttachRecord(ATTACHTYPE_STOCKS, Bytes(Key(L"SH600000")), L"哨兵");
    Mutator mutator{0x41545443};
};

TEST_F(HostileAttachments, AreAppliedOrRefusedAndNeverHurtTheirNeighbours) {
    std::vector<std::string> seeds = SomeRecords();
    seeds.push_back(Pool(100000, L"大池子"));
    seeds.push_back(AttachRecord(3, Drawing().substr(0, kEntriesAt - kHeaderLength)));
    seeds.push_back(AttachRecord(150, "\0"s, std::wstring(127, L'述')));
    for (const std::string& seed : seeds) {
        for (size_t count = Mutations(40); count > 0; --count) {
            const std::string record = Damaged(seed);
            const std::wstring data =
                ReadEverywhere(MailOfElements(Stored(record) + PayloadElement(L"attach", sentinel, 0)));
            const std::wstring listed = AttachmentsOf(data);
            // The next attachment is read whatever came before it.
            EXPECT_TRUE(Contains(listed, L"<desc>哨兵</desc>")) << listed.substr(0, kShown);
            if (PlainlyInvalid(record)) {
                EXPECT_EQ(AttachmentIds(listed).size(), 1u)
                    << listed.substr(0, kShown) << " " << record.size() << " " << Peek<DWORD>(record, 0) << " "
                    << Peek<DWORD>(record, 261) << " " << int(record[4]);
            }
        }
    }
    EXPECT_EQ(Send(L"G_SYS_UserName", {}).substr(0, 4), L"demo");
}

// The user's own files ----------------------------------------------------------------------------------------------

std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < CHAR_BIT; ++bit)
            crc = (crc >> 1) ^ (kPolynomial & (0U - (crc & 1)));
    }
    return ~crc;
}

class HostileUserFiles : public PageTest {
protected:
    static constexpr size_t kFileHeaderBytes = 8;
    static constexpr size_t kCrcAt = 4;
    static constexpr size_t kRecordHeaderBytes = 12;

    HostileUserFiles() { EXPECT_TRUE(GuardPagesEnabled()); }

    std::wstring Send(const wchar_t* keyword, const std::wstring& argument) {
        CString result;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&Process()), keyword, argument.c_str(), nullptr,
                                      nullptr, result);
        return result.Str();
    }

    static bool IsIntact(std::string_view bytes) {
        return bytes.empty() || (bytes.size() >= kFileHeaderBytes &&
                                 Peek<std::uint32_t>(bytes, kCrcAt) == Crc32(bytes.substr(kFileHeaderBytes)));
    }

    // The offsets of the records' headers.
    static std::vector<size_t> RecordHeaders(std::string_view bytes) {
        std::vector<size_t> offsets;
        for (size_t at = kFileHeaderBytes; at + kRecordHeaderBytes <= bytes.size();) {
            offsets.push_back(at);
            at += kRecordHeaderBytes +
                  (size_t{Peek<std::uint32_t>(bytes, at)} + Peek<std::uint32_t>(bytes, at + 4)) * sizeof(wchar_t);
        }
        return offsets;
    }

    // A damaged broker file may be refused, but never overwritten; one that is read takes changes.
    void ExpectBrokersReadOrRefused(const std::string& bytes) {
        WriteBytes(brokers, bytes);
        const std::wstring listing = Send(L"G_MSG_BROKER", {});
        if (!IsIntact(bytes)) {
            EXPECT_EQ(listing, L"");
        }
        Send(L"S_MSG_CHGBROKER", L"add|新的|v");
        if (ReadBytes(brokers) == bytes) {
            EXPECT_EQ(Send(L"G_MSG_BROKER", {}), L"");
        } else {
            EXPECT_TRUE(IsIntact(bytes)) << bytes.size();
            EXPECT_TRUE(Contains(Send(L"G_MSG_BROKER", {}), L"新的,v\r\n"));
        }
        Send(L"S_MSG_CHGBROKER", L"del|abc|");
    }

    const std::wstring brokers = sample.UserFolder() + L"broker";
    const std::wstring selfInfo = sample.UserFolder() + L"selinfo";
    Mutator mutator{0x55534552};
};

TEST_F(HostileUserFiles, DamagedBrokersAreReadOrRefusedButNeverOverwritten) {
    for (const std::wstring& change : {L"add|abc|1"s, L"add|国信|a|b,c"s, L"add|gone|2"s, L"del|gone|"s,
                                       L"add|" + std::wstring(63, L'k') + L"|" + std::wstring(1000, L'数')})
        Send(L"S_MSG_CHGBROKER", change);
    const std::string seed = ReadBytes(brokers);
    ASSERT_TRUE(IsIntact(seed) && seed.size() > kFileHeaderBytes);
    const std::vector<size_t> records = RecordHeaders(seed);
    ASSERT_EQ(records.size(), 4u);

    for (const size_t length : CutLengths(seed.size(), 40))
        ExpectBrokersReadOrRefused(seed.substr(0, length));
    for (size_t count = Mutations(200); count > 0; --count)
        ExpectBrokersReadOrRefused(mutator.Mutate(seed, kByteTokens));

    // Damage that the checksum does not see: lengths and marks that lie, and records cut or run together.
    for (size_t count = Mutations(200); count > 0; --count) {
        std::string bytes = seed;
        const size_t record = mutator.Any(records);
        if (mutator.Pick(2) == 0)
            Poke(bytes, record + mutator.Pick(3) * sizeof(std::uint32_t), mutator.Any(AbsurdCounts(bytes.size())));
        else
            bytes = bytes.substr(0, kFileHeaderBytes) + mutator.Mutate(bytes.substr(kFileHeaderBytes), kByteTokens);
        Poke(bytes, kCrcAt, Crc32(std::string_view(bytes).substr(std::min(bytes.size(), kFileHeaderBytes))));
        ExpectBrokersReadOrRefused(bytes);
    }
}

TEST_F(HostileUserFiles, TheOwnInformationReadsUpToItsFirstZeroAndSavesBackAsItWasRead) {
    std::wstring text = L"姓名=张三\r\n😀\r\n";
    while (text.size() < 2000)
        text += L"地址 " + std::to_wstring(text.size());
    Send(L"S_MSG_SAVESELFINFO", text);
    const std::string seed = ReadBytes(selfInfo);
    ASSERT_EQ(Send(L"G_MSG_SELFINFO", {}), text);

    std::vector<std::string> damaged = {std::string(1, 'x'), std::string(1 << 20, 'x'), "\0\0"s + seed, seed + "x"};
    for (const size_t length : CutLengths(seed.size(), 40))
        damaged.push_back(seed.substr(0, length));
    for (size_t count = Mutations(200); count > 0; --count)
        damaged.push_back(mutator.Mutate(seed, kByteTokens));
    for (const std::string& bytes : damaged) {
        WriteBytes(selfInfo, bytes);
        const std::wstring read = Send(L"G_MSG_SELFINFO", {});
        EXPECT_EQ(read.find(L'\0'), std::wstring::npos);
        EXPECT_LE(read.size(), bytes.size() / sizeof(wchar_t));
        Send(L"S_MSG_SAVESELFINFO", read);
        EXPECT_EQ(Send(L"G_MSG_SELFINFO", {}), read);
    }
}

// Ini files ----------------------------------------------------------------------------------------------------------

// A buffer whose end is the end of its pages, so that the library cannot write past `room` unseen.
class EdgeBuffer {
public:
    explicit EdgeBuffer(size_t room)
        : m_room(room), m_text(static_cast<wchar_t*>(
                            GuardPagesAllocate(std::max<size_t>(room, 1) * sizeof(wchar_t), alignof(wchar_t)))) {
        std::fill_n(m_text, std::max<size_t>(room, 1), L'#');
    }
    EdgeBuffer(const EdgeBuffer&) = delete;
    EdgeBuffer& operator=(const EdgeBuffer&) = delete;
    ~EdgeBuffer() { GuardPagesFree(m_text); }

    wchar_t* Text() { return m_text; }
    DWORD Room() const { return static_cast<DWORD>(m_room); }
    wchar_t At(size_t index) const { return m_text[index]; }

private:
    size_t m_room;
    wchar_t* m_text;
};

class HostileIniFiles : public ConfigTest {
protected:
    static constexpr wchar_t kOwnSection[] = L"分时::表格";
    static constexpr DWORD kRooms[] = {1, 2, 3, 8, MAX_PATH};
    // Each of these reads the file again.
    static constexpr DWORD kSectionRooms[] = {1, 3, MAX_PATH};

    HostileIniFiles() {
        EXPECT_TRUE(GuardPagesEnabled());
        Init();
    }

    static std::wstring Text(bool withEmoji) {
        return L"; 行情的设置\r\n[分时::表格]\r\n1=一\r\n 2 = \"带 引号\" \r\n长=" + std::wstring(300, L'长') +
               L"\r\n600000,浦发银行,1\r\n[节]\r\nk='v'\r\n空=\r\n[分时::表格]\r\n1=重复\r\n[末节]\r\nx=" +
               (withEmoji ? L"😀" : L"末");
    }

    static ByteTexts Seeds() {
        const std::wstring text = Text(true);
        return {
            T2C(Text(false)),
            T2C(util::ReplaceAll(Text(false), L"\r\n", L"\n")),
            "\xEF\xBB\xBF" + T2C(text, CP_UTF8),
            "\xFF\xFE" + std::string(util::Utf16Bytes(text)),
        };
    }

    static ByteTexts Huge() {
        std::string lines;
        for (int line = 0; line < kManyLines; ++line)
            lines += "k" + std::to_string(line) + "=v\r\n";
        return {
            "",
            "\xEF\xBB\xBF",
            "\xFF\xFE",
            "\xFF\xFE\x5B",
            "\xFF\xFE" + std::string(util::Utf16Bytes(L"[分时::表格]\r\n1=\xD800\r\n\xDC00=2\r\n")),
            "[分时::表格]\r\n1=" + std::string(kLongLine, 'x'),
            std::string(kManyLines, '\0'),
            std::string(kLongLine, '['),
            "[分时::表格]\r\n" + lines,
        };
    }

    // Reads every way there is, and writes an integer and a text that must then read back.
    void Exercise(const std::string& bytes, size_t number) {
        SCOPED_TRACE(number);
        const std::wstring page = L"p" + std::to_wstring(number);
        const std::wstring path = user + page + L"_wsconf.ini";
        WriteBytes(path, bytes);

        for (const wchar_t* section : {kOwnSection, L"节", L"末节", L"表格"}) {
            for (const wchar_t* key : {L"1", L"2", L"长", L"k", L"x", L""}) {
                ini.GetLongInt(section, key, -1, page.c_str(), CFGTYPE_PAGE);
                for (const DWORD room : kRooms) {
                    EdgeBuffer buffer(room);
                    const long length =
                        ini.GetLongString(section, key, L"缺省", buffer.Text(), room, page.c_str(), CFGTYPE_PAGE);
                    ASSERT_LT(static_cast<DWORD>(length), room);
                    EXPECT_EQ(buffer.At(length), L'\0');
                }
            }
            for (const DWORD room : kSectionRooms) {
                EdgeBuffer buffer(room);
                const long length = ini.GetLongSection(section, buffer.Text(), room, page.c_str(), CFGTYPE_PAGE);
                ASSERT_LT(static_cast<DWORD>(length), std::max<DWORD>(room, 2));
                if (static_cast<DWORD>(length) < room) {
                    EXPECT_EQ(buffer.At(length), L'\0');
                }
            }
        }

        if (ini.WriteLongInt(kOwnSection, L"新", 7, page.c_str(), CFGTYPE_PAGE) == OBJR_OK) {
            EXPECT_EQ(CYkProfile::GetPrivateProfileStringW(kOwnSection, L"新", L"", path), L"7");
            EXPECT_EQ(ini.GetLongInt(kOwnSection, L"新", 0, page.c_str(), CFGTYPE_PAGE), 7);
        }
        EXPECT_EQ(ini.WriteLongString(kOwnSection, L"文", L"值", page.c_str(), CFGTYPE_PAGE), OBJR_OK);
        EdgeBuffer value(MAX_PATH);
        ini.GetLongString(kOwnSection, L"文", L"", value.Text(), value.Room(), page.c_str(), CFGTYPE_PAGE);
        EXPECT_STREQ(value.Text(), L"值");
        ini.WriteLongSection(L"节", L"a=1\0b\0=\0\0", page.c_str(), CFGTYPE_PAGE);

        const std::wstring asText = number % 2 == 0 ? C2T(bytes) : util::Utf16Text(bytes);
        ini.WriteLongAllString(asText.c_str(), page.c_str(), CFGTYPE_PAGE);
        ini.GetLongString(kOwnSection, L"1", L"", value.Text(), value.Room(), page.c_str(), CFGTYPE_PAGE);
    }

    static constexpr int kManyLines = 5000;
    static constexpr size_t kLongLine = 1 << 20;

    const ByteTexts kIniTokens = {
        "\r\n",
        "\n",
        "\r",
        "\0"s,
        "[",
        "]",
        "=",
        "\"",
        "'",
        ";",
        ",",
        "::",
        "\xEF\xBB\xBF",
        "\xFF\xFE",
        "\x00\xD8"s,
        "\x00\xDC"s,
        "\xED\xA0\x80",
        "\xC0\x80",
        "\xF4\x90\x80\x80",
        "\x81",
        "\xFF",
        "[分时::表格]\r\n",
        "新=1\r\n",
        std::string(2000, 'x'),
    };
    Mutator mutator{0x494E4931};
};

TEST_F(HostileIniFiles, AreReadAndWrittenThroughTheTableWithoutHarm) {
    size_t number = 0;
    for (const std::string& bytes : Huge())
        Exercise(bytes, number++);
    for (const std::string& seed : Seeds()) {
        for (const size_t length : CutLengths(seed.size(), 20))
            Exercise(seed.substr(0, length), number++);
        for (size_t count = Mutations(40); count > 0; --count)
            Exercise(mutator.Mutate(seed, kIniTokens), number++);
    }
}

// Workbooks ----------------------------------------------------------------------------------------------------------

constexpr wchar_t kContactSheet[] = L"联系人";
constexpr wchar_t kGroupSheet[] = L"分组";

// Damages workbooks where their compound file and their records keep lengths, chains and counts.
class WorkbookMutator : public Mutator {
public:
    using Mutator::Mutator;

    static constexpr size_t kSector = 512;

    std::string Damage(std::string bytes) {
        // Sector shift, mini sector shift, sector counts, the first directory and mini table sectors, the table of
        // sectors and the first entries of the table itself.
        static constexpr size_t kHeaderFields[] = {0x1E, 0x20, 0x2C, 0x30, 0x38, 0x3C, 0x40, 0x44, 0x48, 0x4C, 0x50};
        const auto counts = AbsurdCounts(bytes.size() / kSector);
        switch (Pick(4)) {
        case 0:
            Poke(bytes, kHeaderFields[Pick(std::size(kHeaderFields))], Any(counts));
            break;
        case 1:
            // Anywhere in the sectors: chains, directory entries, stream sizes and record lengths.
            Poke(bytes, Pick(bytes.size() / sizeof(std::uint32_t)) * sizeof(std::uint32_t), Any(counts));
            break;
        case 2:
            Poke(bytes, Pick(bytes.size() / sizeof(std::uint16_t)) * sizeof(std::uint16_t),
                 static_cast<std::uint16_t>(Any(counts)));
            break;
        default:
            return Mutate(std::move(bytes), kByteTokens);
        }
        return bytes;
    }

    // At sector boundaries and between, always short of at least a sector: the last one, which a writer need not
    // fill up, may lose what it does not use.
    static std::vector<size_t> Cuts(size_t size) {
        std::vector<size_t> lengths = CutLengths(size, 30);
        for (size_t sector = kSector; sector < size; sector += kSector)
            lengths.insert(lengths.end(), {sector - 1, sector, sector + 1});
        std::erase_if(lengths, [size](size_t length) { return length + kSector > size; });
        return lengths;
    }
};

// A workbook of contacts and groups in the columns that an export makes, long enough that its shared texts run over
// several records.
void WriteContactsWorkbook(const std::wstring& path) {
    using enum util::ColumnKind;
    constexpr int kContacts = 200;
    constexpr int kGroups = 5;
    LExcel workbook;
    workbook.BeginWriteFile(path);
    workbook.AddSheet(kGroupSheet);
    workbook.SetFieldInfo({Number, Text, Text});
    workbook.AddHeaders({L"索引", L"名称", L"描述"});
    for (int row = 1; row < kGroups; ++row)
        workbook.AddRow({std::to_wstring(row), L"组" + std::to_wstring(row), L"描述"});
    workbook.AddSheet(kContactSheet);
    workbook.SetFieldInfo({Text, Number, Text, Text});
    workbook.AddHeaders({L"帐号", L"属性", L"名称", L"描述"});
    for (int row = 0; row < kContacts; ++row) {
        workbook.AddRow({L"user" + std::to_wstring(row), std::to_wstring(row % kGroups), L"名字" + std::to_wstring(row),
                         std::wstring(100 + row * 7 % 300, L'注')});
    }
    EXPECT_TRUE(workbook.EndWriteFile());
}

class HostileWorkbookImports : public PageTest {
protected:
    HostileWorkbookImports() { EXPECT_TRUE(GuardPagesEnabled()); }

    std::wstring Send(const wchar_t* keyword) {
        CString result;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&Process()), keyword, nullptr, nullptr, nullptr,
                                      result);
        return result.Str();
    }

    std::wstring Import(const std::string& bytes) {
        WriteBytes(path, bytes);
        book.groups.clear();
        book.contacts.clear();
        const std::wstring reply = Send(L"S_MSG_CONTACT_IMPORT");
        EXPECT_TRUE(reply == L"1" || reply == L"-1") << reply;
        if (reply != L"1") {
            EXPECT_TRUE(book.groups.empty() && book.contacts.empty());
        }
        return reply;
    }

    host::AddressBook& book = sample.Get<host::AddressBook>();
    std::wstring path = folder.Path(L"通讯录.xls");
    FileChoice choice{path};
    WorkbookMutator mutator{0x584C5331};
};

TEST_F(HostileWorkbookImports, RefuseWhatIsCutShortAndSurviveEveryOtherDamage) {
    const struct {
        const wchar_t* keyword;
        const wchar_t* argument;
        const wchar_t* reply;
    } entries[] = {
        {L"S_MSG_GROUP_ADD", L"客户|重要的", L"1"},
        {L"S_MSG_GROUP_ADD", L"同事", L"2"},
        {L"S_MSG_CONTACT_ADD", L"007|张三|<😀>|2", L"1"},
        {L"S_MSG_CONTACT_ADD", L"li|||", L"1"},
    };
    for (const auto& [keyword, argument, reply] : entries)
        EXPECT_EQ(Call(keyword, argument), reply) << keyword;
    ASSERT_EQ(Send(L"S_MSG_CONTACT_EXPORT"), L"1");
    const std::string exported = ReadBytes(path);
    WriteContactsWorkbook(path);
    const std::string generated = ReadBytes(path);

    for (const std::string& seed : {exported, generated}) {
        ASSERT_EQ(Import(seed), L"1");
        for (const size_t length : WorkbookMutator::Cuts(seed.size()))
            EXPECT_EQ(Import(seed.substr(0, length)), L"-1") << length;
        for (size_t count = Mutations(150); count > 0; --count)
            Import(mutator.Damage(seed));
    }
}

class HostileWorkbooks : public testing::Test {
protected:
    HostileWorkbooks() { EXPECT_TRUE(GuardPagesEnabled()); }

    // Reads every cell of every row, so that a cell that outlived its text faults.
    void ReadWhole(const std::string& bytes, std::wstring_view sheet) {
        WriteBytes(path, bytes);
        LExcel workbook;
        if (workbook.Init(path, sheet) != LExcel::InitResult::Loaded)
            return;
        const size_t columns = workbook.ReadHeaders().size();
        size_t characters = 0;
        for (size_t row = 0; row <= workbook.GetRowCount(); ++row) {
            const LExcel::Row cells = workbook.ReadRow();
            EXPECT_EQ(cells.size(), row < workbook.GetRowCount() ? columns : 0) << row;
            for (const std::wstring_view cell : cells)
                characters += std::count_if(cell.begin(), cell.end(), [](wchar_t unit) { return unit != 0; });
        }
        EXPECT_EQ(workbook.ReadRow().size(), 0u);
        touched += characters;
    }

    size_t touched = 0;

    ScratchFolder folder;
    std::wstring path = folder.Path(L"通讯录.xls");
    WorkbookMutator mutator{0x584C5332};
};

TEST_F(HostileWorkbooks, AreReadCellByCellOrRefusedWhatever) {
    WriteContactsWorkbook(path);
    const std::string seed = ReadBytes(path);
    for (const size_t length : WorkbookMutator::Cuts(seed.size())) {
        WriteBytes(path, seed.substr(0, length));
        EXPECT_EQ(LExcel().Init(path, kContactSheet), LExcel::InitResult::Unreadable) << length;
    }
    for (size_t count = Mutations(300); count > 0; --count) {
        const std::string damaged = mutator.Damage(seed);
        for (const wchar_t* sheet : {kContactSheet, kGroupSheet})
            ReadWhole(damaged, sheet);
    }
}

} // namespace
} // namespace test
