#include "Updates/UpdateConfiguration.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include "TemporaryDirectory.h"

namespace tessel::test {
namespace {

const std::string key = QByteArray(32, 'k').toBase64().toStdString();

class UpdateConfigurationTest : public testing::Test {
protected:
    /// What the directories "first" and "second" say together.
    auto read() const
    {
        const QString top = QString::fromStdString(directory_.path().string());
        return readUpdateConfiguration({top + QStringLiteral("/first"), top + QStringLiteral("/second")});
    }
    void write(const std::string& directory, const std::string& text) const
    {
        directory_.write(directory + "/tessel-clipboard/updates.json", text);
    }
    bool isBroken(const std::string& text) const
    {
        write("first", text);
        return std::holds_alternative<BrokenUpdateConfiguration>(read());
    }

    desktop::TemporaryDirectory directory_;
};

TEST_F(UpdateConfigurationTest, IsNoneWithoutAFile)
{
    EXPECT_TRUE(std::holds_alternative<std::monostate>(read()));
}

TEST_F(UpdateConfigurationTest, SaysFeedKeyAndInterval)
{
    write("second",
          R"({"feed": "https://x.example/a.xml", "publicKey": ")" + key + R"(", "interval": 86400})");
    const auto configuration = std::get<UpdateConfiguration>(read());
    EXPECT_EQ(configuration.source.address, QUrl(QStringLiteral("https://x.example/a.xml")));
    EXPECT_EQ(configuration.source.publicKey, QByteArray(32, 'k'));
    EXPECT_EQ(configuration.interval, 86400);
}

TEST_F(UpdateConfigurationTest, HasNoAutomaticChecksUnlessItSaysSo)
{
    write("first", R"({"feed": "https://x.example/", "publicKey": ")" + key + R"("})");
    EXPECT_EQ(std::get<UpdateConfiguration>(read()).interval, std::nullopt);
    write("first", R"({"feed": "https://x.example/", "publicKey": ")" + key + R"(", "interval": 0})");
    EXPECT_EQ(std::get<UpdateConfiguration>(read()).interval, std::nullopt);
}

TEST_F(UpdateConfigurationTest, IsThatOfTheFirstDirectoryEvenWhenBroken)
{
    write("second", R"({"feed": "https://x.example/", "publicKey": ")" + key + R"("})");
    EXPECT_TRUE(isBroken("{"));
}

TEST_F(UpdateConfigurationTest, IsBrokenWhereAnythingIsWrong)
{
    const auto with = [](const std::string& feed, const std::string& publicKey, const std::string& interval) {
        return R"({"feed": )" + feed + R"(, "publicKey": )" + publicKey + R"(, "interval": )" + interval +
               "}";
    };
    const std::string goodFeed = R"("https://x.example/")";
    const std::string goodKey = '"' + key + '"';
    EXPECT_FALSE(isBroken(with(goodFeed, goodKey, "1")));
    for (const char* feed : {"1", "\"\"", "null", "\"http://x.example/\"", "\"https:///\"", "\"x.example\"",
                             "\"https://user:word@x.example/\"", "\"file:///x\"", "\"https://x .example/\""})
        EXPECT_TRUE(isBroken(with(feed, goodKey, "1"))) << feed;
    for (const char* publicKey : {"1", "\"\"", "null", "\"AAAA\"", "\"not base64!\""})
        EXPECT_TRUE(isBroken(with(goodFeed, publicKey, "1"))) << publicKey;
    for (const char* interval : {"-1", "\"1\"", "null", "true", "[]"})
        EXPECT_TRUE(isBroken(with(goodFeed, goodKey, interval))) << interval;
    for (const char* file : {"", "[]", "{}", "null", "\xFF\xFE"})
        EXPECT_TRUE(isBroken(file)) << file;
    EXPECT_TRUE(isBroken(with(goodFeed, goodKey, "1") + std::string(100'000, ' ')));
}

TEST_F(UpdateConfigurationTest, IsBrokenWhereSomethingElseHasItsName)
{
    directory_.write("first/tessel-clipboard/updates.json/file", "");
    EXPECT_TRUE(std::holds_alternative<BrokenUpdateConfiguration>(read()));
}

TEST_F(UpdateConfigurationTest, IsNotTheUsersToSay)
{
    const QDir top(QDir(QString::fromStdString(directory_.path().string())).canonicalPath());
    for (const char* directory : {"user/.config/kdedefaults", "username", "opt/etc", "opt/xdg"})
        top.mkpath(QString::fromLatin1(directory));
    QFile::link(top.filePath(QStringLiteral("user")), top.filePath(QStringLiteral("link")));
    const auto list = [&top](const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths.append(top.filePath(name));
        return paths;
    };
    const QStringList entries = {QStringLiteral("user/.config/kdedefaults"),
                                 QStringLiteral("opt/etc/../xdg"),
                                 QStringLiteral("user"),
                                 QStringLiteral("username"),
                                 QStringLiteral("link/.config/kdedefaults"),
                                 QStringLiteral("missing")};
    qputenv("XDG_CONFIG_DIRS", list(entries).join(QLatin1Char(':')).toUtf8() + ":relative::");
    for (const char* home : {"user", "link", "link/../user/"}) {
        qputenv("HOME", top.filePath(QString::fromLatin1(home)).toUtf8());
        EXPECT_EQ(installedConfigurationDirectories(),
                  list({QStringLiteral("opt/xdg"), QStringLiteral("username")}))
            << home;
    }
    qputenv("XDG_CONFIG_DIRS", "");
    const QString usual = QStringLiteral("/etc/xdg");
    EXPECT_EQ(installedConfigurationDirectories(), QDir(usual).exists() ? QStringList(usual) : QStringList());
}

} // namespace
} // namespace tessel::test
