/*
 * Checks the web addresses the program builds from its configured host, and how it tells reserved
 * hosts and its own pages from others. The expected values are put together from the same
 * compile-time host, so they follow whatever host the build is given. Some of the built addresses
 * are then fed to isSitePage, next to local files and other hosts.
 */
#include "web_tools/site_address.h"

#include <gtest/gtest.h>

namespace {

const QString host = QStringLiteral(MOVREPET_SITE_HOST);
const QString base = QStringLiteral("http://") + host;

}  // namespace

TEST(SiteAddress, BaseAndIdleTextUseTheConfiguredHost)
{
    EXPECT_FALSE(host.isEmpty());
    EXPECT_EQ(siteBase(), base);
    EXPECT_EQ(siteIdleText(), host);
}

TEST(SiteAddress, HostsOfTheReservedExampleDomainsNameNoSite)
{
    // The last label alone decides, whatever its case: a.b.invalid is reserved, while
    // kestrum.example.net ends in net, and myexample is a single label that only ends in the word.
    const std::pair<const char*, bool> hosts[] = {
        {"www.kestrum.example", true}, {"EXAMPLE", true},      {"a.b.invalid", true},
        {"www.kestrum.com", false},    {"example.com", false}, {"kestrum.example.net", false},
        {"myexample", false},
    };
    for (const auto& [host, reserved] : hosts) EXPECT_EQ(isReservedHost(host), reserved) << host;
    EXPECT_EQ(siteIsReal(), !host.endsWith(".example"));
}

TEST(SiteAddress, StoppedScreenSendsCounterVersionAndParameterInOrder)
{
    EXPECT_EQ(stoppedScreenAddress(0, "1.71", ""),
              base + QStringLiteral("/dss/DLcome.asp?gc=0&ver=1.71&a=123"));
    EXPECT_EQ(stoppedScreenAddress(3, "1.71", "&u=abc"),
              base + QStringLiteral("/dss/DLcome.asp?gc=3&ver=1.71&a=123&u=abc"));
    // The parameter is appended as given, so the space in "x y" stays a space here.
    EXPECT_EQ(stoppedScreenAddress(32767, "2.0", "x y"),
              base + QStringLiteral("/dss/DLcome.asp?gc=32767&ver=2.0&a=123x y"));
}

TEST(SiteAddress, ClickThroughHasNoA123)
{
    // dowhat=click stands where the stopped screen has a=123, and the parameter still comes last.
    EXPECT_EQ(stoppedScreenClickAddress(1, "1.71", ""),
              base + QStringLiteral("/dss/DLcome.asp?gc=1&ver=1.71&dowhat=click"));
    EXPECT_EQ(stoppedScreenClickAddress(4, "1.71", "&u=abc"),
              base + QStringLiteral("/dss/DLcome.asp?gc=4&ver=1.71&dowhat=click&u=abc"));
}

TEST(SiteAddress, MenuPages)
{
    EXPECT_EQ(versionCheckAddress("1.71"),
              base + QStringLiteral("/showpluspic.asp?id=46&softver=1.71"));
    EXPECT_EQ(newTutorialsAddress("1.71"),
              base + QStringLiteral("/diy/ShowForum.asp?forumid=32&softver=1.71"));
    EXPECT_EQ(readmeAddress(), base + QStringLiteral("/dss/Readme.asp"));
    EXPECT_EQ(feedbackAddress("1.71"),
              base
                  + QStringLiteral("/first02.asp?content=程序名称为：KestrumMovrepetv1.71"
                                   "………………我的意见或建议(要回复留邮箱)：&m=#3"));
}

TEST(SiteAddress, ThePlayerRequestsTheStoppedScreenPercentEncoded)
{
    EXPECT_EQ(stoppedScreenRequest(2, "1.71", "&x=1"), stoppedScreenAddress(2, "1.71", "&x=1"));
    // The text is encoded as UTF-8: the space becomes %20 and 舞 its three bytes, %E8%88%9E.
    EXPECT_EQ(stoppedScreenRequest(0, "1.71", "&who=舞 者"),
              siteBase() + "/dss/DLcome.asp?gc=0&ver=1.71&a=123&who=%E8%88%9E%20%E8%80%85");
}

TEST(SiteAddress, OnlyThePagesOfTheSitesOwnHostAreItsPages)
{
    // http and https both pass and case does not count, but the host must match as a whole,
    // without a port, and the path must end in .asp once the query is set aside. So
    // salsa.aspire.wmv and Readme.asp.mp4 fail, and so does a page.asp on the learner's disk.
    const std::pair<QString, bool> addresses[] = {
        {stoppedScreenRequest(0, "1.71", "&who=舞 者"), true},
        {stoppedScreenClickAddress(3, "1.71", ""), true},
        {readmeAddress(), true},
        {"HTTP://" + host.toUpper() + "/DSS/README.ASP", true},
        {"https://" + host + "/dss/DLcome.asp?gc=1", true},
        {"/home/learner/salsa.aspire.wmv", false},
        {"/home/learner/class.asp/lesson.mp4", false},
        {"/home/learner/MV/page.asp", false},
        {"file:///home/learner/page.asp", false},
        {"http://other." + host + "/dss/Readme.asp", false},
        {"http://" + host + ":8080/dss/Readme.asp", false},
        {"http://" + host + "/videos/salsa.aspire.wmv", false},
        {"http://" + host + "/dss/Readme.asp.mp4", false},
        {"", false},
    };
    for (const auto& [address, page] : addresses)
        EXPECT_EQ(isSitePage(address), page) << address.toStdString();
}
