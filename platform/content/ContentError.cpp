/*
 * Cuts an error line down in two passes: first each quoted value, so that a long one cannot push
 * out the words after it, then the line as a whole.
 */
#include "platform/content/ContentError.h"

#include "platform/core/Console.h"
#include "platform/ui/Utf8.h"
#include <algorithm>

std::string ContentError::Prefix(std::string_view text, std::size_t limit) {
    const std::string_view kept = Utf8::Prefix(text, limit);
    // The ellipsis comes on top of the limit: 50 letters with a limit of 40 give 40 and the
    // ellipsis.
    return kept.size() == text.size() ? std::string(text) : std::string(kept) + "…";
}

std::string ContentError::Shortened(std::string_view message) {
    const std::string line = Console::OneLine(message);
    std::string shortened;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t open = line.find('"', at);
        if (open == std::string_view::npos) {
            shortened += std::string_view(line).substr(at);
            break;
        }
        // A quote left open runs to the end of the line.
        const std::size_t close = std::min(line.find('"', open + 1), line.size());
        shortened += std::string_view(line).substr(at, open + 1 - at);
        shortened += Prefix(std::string_view(line).substr(open + 1, close - open - 1), kQuoteLimit);
        // For a quote left open, close is the line's size: this adds nothing, and at then passes
        // the end and stops the loop.
        shortened += std::string_view(line).substr(close, 1);
        at = close + 1;
    }
    return Prefix(shortened, kLineLimit);
}
