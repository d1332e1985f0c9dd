#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Console.h"

// Whatever a message quotes (an address, a name), it reaches the console as one line.
TEST(ConsoleTest, AMessageIsOneLineWhateverItQuotes) {
    std::vector<std::string> lines;
    Console::SetSink([&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    Console::Error("fetching http://host/a\r\nHost: evil");
    Console::Warning(std::string("name\0cut", 8));
    Console::Log("tab\tand é stay");
    Console::SetSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"fetching http://host/a\\x0d\\x0aHost: evil", "name\\x00cut",
                                               "tab\\x09and é stay"}));
}
