#pragma once
// The tests' message sink: every message as it was shown (CP1252), in order, each with what
// the test wanted to know about the moment it came (how many handles were still open,
// whether the dialog was still up). A test that notes nothing keeps the texts alone.
#include "text/Cp1252.h"
#include "text/MessageSink.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rtw::test {

// The moment of a message when the test notes nothing about it.
struct NothingNoted {};

template <typename Moment = NothingNoted> class CollectingSink final : public text::MessageSink {
public:
    struct Shown : Moment {
        std::string text; // UTF-8, as shown
    };
    // Runs as each message comes, with its text in UTF-8; gives what to keep with it.
    using Note = std::function<Moment(std::string_view utf8)>;

    CollectingSink() = default;
    explicit CollectingSink(Note note) : m_note(std::move(note)) {}

    void showMessage(std::string_view text) override {
        shown.push_back(Shown{m_note ? m_note(text) : Moment{}, std::string(text)});
    }

    // The messages, to compare with the texts as the source spells them.
    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const Shown& message : shown) {
            all.push_back(message.text);
        }
        return all;
    }

    std::vector<Shown> shown;

private:
    Note m_note;
};

} // namespace rtw::test
