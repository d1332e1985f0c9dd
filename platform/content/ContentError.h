#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A content file that cannot be used. The message is one line that names the file and
// the problem, ready for the console or for the content check's report.
class ContentError : public std::runtime_error {
public:
    // Characters of a quoted value a line keeps, and of a whole line.
    static constexpr std::size_t kQuoteLimit = 40;
    static constexpr std::size_t kLineLimit = 400;

    explicit ContentError(std::string_view line) : std::runtime_error(Shortened(line)) {}

    // Lines quote content, and content can be of any size: each stretch between double
    // quotes keeps at most kQuoteLimit characters and the line at most kLineLimit, a cut
    // one ending with an ellipsis. Multi-byte characters are never cut.
    static std::string Shortened(std::string_view line);
    // The text's first `limit` characters, and an ellipsis when there were more.
    static std::string Prefix(std::string_view text, std::size_t limit);
};
