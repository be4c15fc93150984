/*
 * Drives the XML reader CMarkupSTL through documents held in strings. SetDoc or the constructor
 * takes a document, FindElem moves forwards among the children of one element, and IntoElem and
 * OutOfElem change the level. The tests cover this movement, the round trip through EscapeXml, the
 * input that must be accepted or refused, and very deep nesting.
 */
#include <util/markup.h>

#include <gtest/gtest.h>

namespace {

CMarkupSTL AtRoot(std::wstring_view document) {
    CMarkupSTL reader(document);
    EXPECT_TRUE(reader.FindElem());
    return reader;
}

TEST(Markup, SearchesForwardsAmongTheChildrenOfOneElement) {
    CMarkupSTL reader = AtRoot(L"<r><a n='1'><b n='inner'/></a><b n='2'/><a n='3'/></r>");
    EXPECT_FALSE(reader.OutOfElem());
    ASSERT_TRUE(reader.IntoElem());
    // Going into an element leaves no child chosen, so there is nothing to enter or read until
    // FindElem succeeds.
    EXPECT_FALSE(reader.IntoElem());
    EXPECT_EQ(reader.GetData(), L"");

    // The search skips the b nested inside the first a, which belongs to another level.
    ASSERT_TRUE(reader.FindElem(L"b"));
    // A failed search must leave the position where it was; the attribute below is still that of
    // the second child.
    EXPECT_FALSE(reader.FindElem(L"b"));
    EXPECT_FALSE(reader.FindElem(L"A"));
    EXPECT_EQ(reader.GetAttrib(L"n"), L"2");
    EXPECT_EQ(reader.GetAttrib(L"id", L"-1"), L"-1");

    reader.ResetMainPos();
    ASSERT_TRUE(reader.FindElem(L"a") && reader.IntoElem() && reader.FindElem(L"b"));
    EXPECT_EQ(reader.GetAttrib(L"n"), L"inner");
    // Going out makes the element just left the current one, so the search goes on behind it and
    // finds the third child.
    ASSERT_TRUE(reader.OutOfElem() && reader.FindElem(L"a"));
    EXPECT_EQ(reader.GetAttrib(L"n"), L"3");
}

TEST(Markup, AnEscapedValueComesBackExactly) {
    EXPECT_EQ(util::EscapeXml(L"<a b=\"&'\">"), L"&lt;a b=&quot;&amp;'&quot;&gt;");
    // XML readers normally turn line breaks and tabs in attributes into spaces, and XML 1.0 does
    // not allow \x1 at all, yet the value has to come back unchanged.
    const std::wstring value = L" 一\r\n\r\n\t<b>&amp;\"' ]]> 😀\x1 ";
    const CMarkupSTL reader = AtRoot(L"<a v=\"" + util::EscapeXml(value) + L"\">" + util::EscapeXml(value) + L"</a>");
    EXPECT_EQ(reader.GetData(), value);
    EXPECT_EQ(reader.GetAttrib(L"v"), value);
}

TEST(Markup, ReadsWhatOtherWritersProduce) {
    // Quotes and brackets inside a DOCTYPE must not end it early. References may be decimal or
    // hexadecimal, and &#x1F600; becomes two UTF-16 units. CDATA is taken literally, comments
    // vanish, and an element with children gives its inner markup undecoded.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"\xFEFF<?xml version='1.0'?>\n<!-- c --><a>x</a >\r\n", L"x"},
        {L"<!DOCTYPE a [<!-- it's --><!ENTITY e '>'>]><a>x</a>", L"x"},
        {L"<邮件 k = '>' >&#65;&#x4E2d;&#x1F600;&apos;</邮件>", L"A中😀'"},
        {L"<a>1<![CDATA[<&amp;]]><!-- <b> -->2<?p?></a>", L"1<&amp;2"},
        {L"<a />", L""},
        {L"<a>&lt; <b c='&amp;'/></a>", L"&lt; <b c='&amp;'/>"},
    };
    for (const auto& [document, data] : cases)
        EXPECT_EQ(AtRoot(document).GetData(), data);
}

TEST(Markup, RefusesWhatIsNotWellFormed) {
    const std::wstring good = L"<?x?><!DOCTYPE a><a b=\"&lt;\"><!--c--><![CDATA[d]]><e/>&#65;</a>";
    // 4294967361 is 2^32 + 65, which would pass for the letter A if the number wrapped at 32 bits.
    std::vector<std::wstring> documents = {
        L"<a/><a/>",
        L"<a/>x",
        L"x<a/>",
        L"<a/></a>",
        L"<a><b></a></b>",
        L"<a></A>",
        L"<1/>",
        L"<a b/>",
        L"<a b=1/>",
        L"<a b='<'/>",
        L"<a b=''c=''/>",
        L"<a b='' b=''/>",
        L"<a>&</a>",
        L"<a>&nbsp;</a>",
        L"<a>&#;</a>",
        L"<a>&#0;</a>",
        L"<a>&#1a;</a>",
        L"<a>&#xD800;</a>",
        L"<a>&#x110000;</a>",
        L"<a>&#4294967361;</a>",
        L"<a>]]></a>",
        L"<![CDATA[]]><a/>",
        L"<a><!-- -- --></a>",
        L"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
    };
    // good uses each kind of construct once, so its shortened copies stop inside every one of
    // them.
    for (size_t length = 0; length < good.size(); ++length)
        documents.push_back(good.substr(0, length));

    CMarkupSTL reader;
    for (const std::wstring& document : documents) {
        // A valid document is loaded first, so a refusal has to clear it; otherwise the searches
        // below would still find the old elements.
        ASSERT_TRUE(reader.SetDoc(good) && reader.FindElem());
        EXPECT_FALSE(reader.SetDoc(document)) << document;
        EXPECT_FALSE(reader.FindElem() || reader.IntoElem());
    }
}

TEST(Markup, SurvivesAnyDepthOfNesting) {
    // A parser that called itself for each level would be likely to run out of stack at this
    // depth.
    constexpr size_t kDepth = 300000;
    std::wstring document;
    for (size_t i = 0; i < 2 * kDepth; ++i)
        document += i < kDepth ? L"<a>" : L"</a>";
    CMarkupSTL reader(document);
    size_t depth = 0;
    // The innermost element has no child, which ends the loop after one round per level.
    while (reader.FindElem(L"a") && reader.IntoElem())
        ++depth;
    EXPECT_EQ(depth, kDepth);
}

} // namespace
