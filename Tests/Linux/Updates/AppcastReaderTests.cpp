#include "Updates/AppcastReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessel::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Items = std::vector<UpdateItem>;

QByteArray feedOf(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Versions</title>" +
           items + "</channel></rss>\n";
}

/// The one item of a feed with that one. Throws where there is another number of them.
UpdateItem itemOf(const QByteArray& content)
{
    const Items items = readAppcast(feedOf("<item>" + content + "</item>")).value();
    EXPECT_THAT(items, SizeIs(1));
    return items.at(0);
}

TEST(AppcastReader, ReadsWhatAnItemSays)
{
    const UpdateItem item = itemOf(R"(
        <title>Version 1.2</title>
        <pubDate>Sun, 22 Nov 2026 10:00:00 +0000</pubDate>
        <sparkle:version>57</sparkle:version>
        <sparkle:shortVersionString>1.2</sparkle:shortVersionString>
        <sparkle:minimumSystemVersion>5.10</sparkle:minimumSystemVersion>
        <sparkle:channel>beta</sparkle:channel>
        <link>https://tessel-clipboard.example/get?version=1.2</link>
        <description><![CDATA[<h2>New</h2><ul><li>Faster &amp; smaller</li></ul>]]></description>)");
    EXPECT_EQ(item, (UpdateItem{"57", "1.2", "5.10", "beta", "New\n\n• Faster & smaller",
                                "https://tessel-clipboard.example/get?version=1.2"}));
}

TEST(AppcastReader, ReadsAnItemWithItsVersionAlone)
{
    EXPECT_EQ(itemOf("<sparkle:version> 1.2 </sparkle:version>"), (UpdateItem{"1.2", "1.2", "", "", "", ""}));
}

TEST(AppcastReader, ReadsTheVersionsOfAnEnclosure)
{
    const QByteArray enclosure =
        R"(<enclosure url="https://x.example/" sparkle:version="57" sparkle:shortVersionString="1.2"/>)";
    EXPECT_EQ(itemOf(enclosure), (UpdateItem{"57", "1.2", "", "", "", ""}));
    EXPECT_EQ(itemOf(enclosure + "<sparkle:version>58</sparkle:version>").version, "58");
}

TEST(AppcastReader, KeepsTheOrderOfTheItems)
{
    const auto items = readAppcast(feedOf("<item><sparkle:version>2</sparkle:version></item>"
                                          "<item><sparkle:version>3</sparkle:version></item>"));
    ASSERT_TRUE(items);
    ASSERT_THAT(*items, SizeIs(2));
    EXPECT_EQ(items->at(0).version, "2");
    EXPECT_EQ(items->at(1).version, "3");
}

TEST(AppcastReader, LeavesOutWhatItDoesNotUnderstand)
{
    const QByteArray longVersion(1000, '1');
    EXPECT_THAT(readAppcast(feedOf("<item/><item><title>1.2</title></item><item><version>1.2</version></item>"
                                   "<item><sparkle:version> </sparkle:version></item>"
                                   "<item><sparkle:version>" +
                                   longVersion + "</sparkle:version></item>")),
                testing::Optional(IsEmpty()));
    EXPECT_EQ(itemOf("<other><sparkle:version>9</sparkle:version></other><sparkle:version>1</sparkle:version>"
                     "<!-- <sparkle:version>7</sparkle:version> --><?php echo ?>")
                  .version,
              "1");
}

TEST(AppcastReader, LeavesOutWhatIsForAnotherSystem)
{
    const auto withSystem = [](const QByteArray& system) {
        return feedOf("<item><sparkle:version>1</sparkle:version><enclosure sparkle:os=\"" + system +
                      "\"/></item>");
    };
    EXPECT_THAT(readAppcast(withSystem("macos")), testing::Optional(IsEmpty()));
    EXPECT_THAT(readAppcast(withSystem("windows")), testing::Optional(IsEmpty()));
    EXPECT_THAT(readAppcast(withSystem("Linux")), testing::Optional(SizeIs(1)));
}

TEST(AppcastReader, AcceptsEncryptedDownloadPagesOnly)
{
    const auto pageOf = [](const QByteArray& link) {
        return itemOf("<sparkle:version>1</sparkle:version><link>" + link + "</link>").downloadPage;
    };
    EXPECT_EQ(pageOf("https://tessel-clipboard.example/a%20b"), "https://tessel-clipboard.example/a%20b");
    for (const char* link :
         {"http://tessel-clipboard.example/", "file:///etc/passwd", "javascript:alert(1)", "//x.example/",
          "get", "https://", "https:///get", "https://user:word@x.example/", "https://x .example/", "--help"})
        EXPECT_EQ(pageOf(link), "") << link;
    EXPECT_EQ(pageOf("https://x.example/" + QByteArray(5000, 'x')), "");
}

TEST(AppcastReader, TakesNotesAsTheySay)
{
    const auto notesOf = [](const QByteArray& description) {
        return itemOf("<sparkle:version>1</sparkle:version>" + description).notes;
    };
    EXPECT_EQ(notesOf("<description>a &lt;b&gt;bold&lt;/b&gt; word</description>"), "a bold word");
    EXPECT_EQ(notesOf("<description sparkle:format=\"plain-text\">a &lt;b&gt; word</description>"),
              "a <b> word");
    EXPECT_EQ(notesOf("<description>one <b>two</b> three</description>"), "one two three");
    const std::string longNotes = notesOf("<description>" + QByteArray(100'000, 'x') + "</description>");
    EXPECT_EQ(longNotes.size(), 19'999 + std::string("…").size());
}

TEST(AppcastReader, AnEmptyFeedIsAFeed)
{
    EXPECT_THAT(readAppcast(feedOf("")), testing::Optional(IsEmpty()));
}

TEST(AppcastReader, RefusesWhatIsNoFeed)
{
    for (const QByteArray& other :
         {QByteArray(), QByteArray("Not found"), QByteArray("<html><body>Log in</body></html>"),
          QByteArray("<rss/>"), QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"/>"),
          QByteArray("<channel><item/></channel>"), QByteArray("<x:rss xmlns:x=\"y\"><channel/></x:rss>"),
          QByteArray("{\"rss\": 1}"), QByteArray(1000, '\0')})
        EXPECT_EQ(readAppcast(other), std::nullopt) << other.toStdString();
}

TEST(AppcastReader, RefusesBrokenFeeds)
{
    const QByteArray whole = feedOf("<item><sparkle:version>1</sparkle:version></item>");
    for (qsizetype length = 0; length < whole.size() - 1; ++length)
        EXPECT_EQ(readAppcast(whole.first(length)), std::nullopt) << length;
    EXPECT_EQ(readAppcast(whole + "<rss/>"), std::nullopt);
    EXPECT_EQ(readAppcast(feedOf("<item></channel>")), std::nullopt);
    EXPECT_EQ(readAppcast(feedOf("<item><other:version>1</other:version></item>")), std::nullopt);
    EXPECT_EQ(readAppcast(feedOf("<item>&unknown;</item>")), std::nullopt);
}

// What would take all memory, or what is not its business.

QByteArray withDocumentType(const QByteArray& declarations, const QByteArray& content)
{
    QByteArray feed =
        feedOf("<item><sparkle:version>1</sparkle:version><description>" + content + "</description></item>");
    return feed.replace("<rss ", "<!DOCTYPE rss [" + declarations + "]><rss ");
}

TEST(AppcastReader, RefusesEntitiesThatGrow)
{
    QByteArray laughs = "<!ENTITY a0 \"ha\">";
    for (int level = 1; level < 30; ++level) {
        const QByteArray below = "&a" + QByteArray::number(level - 1) + ";";
        laughs += "<!ENTITY a" + QByteArray::number(level) + " \"" + below.repeated(10) + "\">";
    }
    EXPECT_EQ(readAppcast(withDocumentType(laughs, "&a29;")), std::nullopt);
    EXPECT_EQ(readAppcast(withDocumentType("<!ENTITY a \"" + QByteArray(100'000, 'x') + "\">",
                                           QByteArray("&a;").repeated(100'000))),
              std::nullopt);
}

TEST(AppcastReader, RefusesEntitiesFromElsewhere)
{
    EXPECT_EQ(readAppcast(withDocumentType("<!ENTITY a SYSTEM \"file:///etc/hostname\">", "&a;")),
              std::nullopt);
    EXPECT_EQ(readAppcast(withDocumentType("<!ENTITY a SYSTEM \"https://x.example/\">", "&a;")),
              std::nullopt);
    EXPECT_EQ(readAppcast(withDocumentType("<!ENTITY % a SYSTEM \"file:///etc/hostname\"> %a;", "b")),
              std::nullopt);
}

TEST(AppcastReader, RefusesAnyDocumentType)
{
    EXPECT_EQ(readAppcast(withDocumentType("", "notes")), std::nullopt);
}

TEST(AppcastReader, RefusesEndlessNesting)
{
    const auto nested = [](qsizetype depth) {
        return feedOf("<item>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) +
                      "</item>");
    };
    EXPECT_NE(readAppcast(nested(20)), std::nullopt);
    EXPECT_EQ(readAppcast(nested(40)), std::nullopt);
    EXPECT_EQ(readAppcast(nested(100'000)), std::nullopt);
}

TEST(AppcastReader, RefusesEndlessItems)
{
    const QByteArray item = "<item><sparkle:version>1</sparkle:version></item>";
    EXPECT_THAT(readAppcast(feedOf(item.repeated(1000))), testing::Optional(SizeIs(1000)));
    EXPECT_EQ(readAppcast(feedOf(item.repeated(1001))), std::nullopt);
}

} // namespace
} // namespace tessel::test
