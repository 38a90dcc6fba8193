/*
 * Checks the text of the link log without any file: the stamp, and the header, message and closing
 * lines, which are built from plain values.
 */
#include "LinkSupport/LogLines.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(LogLines, StampsCarryTheSecondAndTheMillisecondOfTheClock) {
    EXPECT_EQ(LinkLogStamp({2026, 12, 31, 23, 59, 59, 999}), "2026_12_31 23_59_59.999");
    EXPECT_EQ(LinkLogStamp({2027, 1, 2, 3, 4, 5, 6}), "2027_01_02 03_04_05.006");

    // The stamp is in local time, so the moment is made from local fields: tm_year counts from
    // 1900, tm_mon from 0 (11 is December), and -1 lets mktime decide on summer time. A tm has no
    // milliseconds, so they are added afterwards.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 59;
    local.tm_isdst = -1;
    const auto moment =
        std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(999);
    EXPECT_EQ(LinkLogStamp(LinkLogTimeOf(moment)), "2026_12_31 23_59_59.999");
}

TEST(LogLines, LinesHaveTheirFieldsAndEndInLineFeed) {
    EXPECT_EQ(
        LinkLogHeaderLine("Storage", "Transfer to Storage", "a,b", "2026_12_31 23_59_59.999", "C:\\Host"),
        "Storage,Transfer to Storage,a b,2026_12_31 23_59_59.999,C:\\Host\n");
    EXPECT_EQ(LinkLogMessageLine("2026_12_31 23_59_59.999", "Copied a.tif"),
              "2026_12_31 23_59_59.999:Copied a.tif\n");
    EXPECT_EQ(LinkLogClosingLine(true, 3, 75, "The transfer has completed successfully."),
              "True,3,75,The transfer has completed successfully.\n");
    EXPECT_EQ(LinkLogClosingLine(false, 0, 0, "x"), "False,0,0,x\n");
}

TEST(LogLines, NoTextCanStartALineOfItsOwn) {
    // Each "\r" or "\n" becomes one blank, so "forged\r\n" ends in two blanks before the line's
    // own line feed.
    EXPECT_EQ(LinkLogMessageLine("s", "a.tif\nTrue,1,0,forged\r\n"), "s:a.tif True,1,0,forged  \n");
    EXPECT_EQ(LinkLogClosingLine(false, 1, 2, "failed\r\nTrue,1,2,ok"), "False,1,2,failed  True,1,2,ok\n");
    EXPECT_EQ(LinkLogHeaderLine("L\n", "S\r", "d\n", "t", "e\nx"), "L ,S ,d ,t,e x\n");
}
