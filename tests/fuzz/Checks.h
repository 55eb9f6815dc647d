/*
 * Checks the texts a fuzz harness gets back: requireText wants well-formed UTF-8, requireJson
 * wants that and then a single JSON value. Both report through require, which hands the first
 * broken check to fail, and fail prints the text and aborts, so nothing after a failed check runs.
 * The order in requireJson matters, since JsonCheck lets bytes from 0x80 up pass inside strings
 * without looking at their encoding.
 */
#pragma once

// What every harness holds its findings to: well-formed UTF-8, well-formed
// JSON, and a failed check that stops the run with its input saved.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// A broken promise: libFuzzer's death callback saves the input that led here.
// The text it came from is shown with every byte outside printable ASCII as \xNN.
[[noreturn]] inline void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "check failed: %s\n  in: \"", what);
    for (std::size_t i = 0; i < detail.size() && i < 400; ++i) {
        const auto c = static_cast<unsigned char>(detail[i]);
        // The backslash is escaped too, as \x5C, so that a \xNN in the output always stands for
        // one byte and never for four typed characters.
        if (c >= 0x20 && c < 0x7F && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "\"%s\n", detail.size() > 400 ? " (cut)" : "");
    std::abort();
}

inline void require(bool holds, const char* what, std::string_view detail = {}) {
    if (!holds) fail(what, detail);
}

// UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past U+10FFFF.
inline bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // n counts the bytes that follow the first one, and `least` is the smallest code point
        // that needs that many. C0 80 decodes to 0, below 0x80, and is so caught as overlong.
        std::size_t n = 0;
        char32_t c = 0, least = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            n = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3, c = b & 0x07, least = 0x10000;
        } else {
            // A continuation byte with no lead before it, or F8 and above.
            return false;
        }
        // i is below the size here, so the subtraction cannot wrap, and s[i + k] stays inside the
        // text for every k up to n.
        if (s.size() - i <= n) return false;  // cut short
        for (std::size_t k = 1; k <= n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (t & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// JSON as RFC 8259 has it, one value and nothing after it but white space.
class JsonCheck {
public:
    static bool valid(std::string_view text) {
        JsonCheck j{text};
        j.space();
        if (!j.value(0)) return false;
        j.space();
        return j.at_ == text.size();
    }

private:
    explicit JsonCheck(std::string_view t) : t_(t) {}

    bool more() const { return at_ < t_.size(); }
    // The '\0' at the end matches no digit, sign or bracket, so loops on peek() stop there without
    // a check of their own.
    char peek() const { return more() ? t_[at_] : '\0'; }
    bool take(char c) {
        if (!more() || peek() != c) return false;
        ++at_;
        return true;
    }
    bool word(std::string_view w) {
        // substr cuts at the end of the text, so a remainder that is too short just compares
        // unequal. Letters after the word, as in "truex", are left for the caller to refuse.
        if (t_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    void space() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    static bool hex(char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    bool value(int depth) {
        // Bounds the recursion and with it the stack. The outermost value has depth 0, so 65
        // nested arrays pass and a 66th is refused.
        if (depth > 64) return false;
        switch (peek()) {
            case '{':
                return object(depth);
            case '[':
                return array(depth);
            case '"':
                return string();
            case 't':
                return word("true");
            case 'f':
                return word("false");
            case 'n':
                return word("null");
            default:
                return number();
        }
    }
    bool object(int depth) {
        take('{');
        space();
        // The empty object is settled before the loop; inside it a comma must be followed by
        // another member, so {"a":1,} fails at string().
        if (take('}')) return true;
        for (;;) {
            space();
            if (!string()) return false;
            space();
            if (!take(':')) return false;
            space();
            if (!value(depth + 1)) return false;
            space();
            if (take('}')) return true;
            if (!take(',')) return false;
        }
    }
    bool array(int depth) {
        take('[');
        space();
        // As with objects: after a comma value() must succeed, which refuses [1,].
        if (take(']')) return true;
        for (;;) {
            space();
            if (!value(depth + 1)) return false;
            space();
            if (take(']')) return true;
            if (!take(',')) return false;
        }
    }
    bool string() {
        if (!take('"')) return false;
        while (more()) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and the
            // test for control characters would refuse them.
            const auto c = static_cast<unsigned char>(t_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (!more()) return false;
            const char e = t_[at_++];
            // Four hex digits are enough, as in the JSON grammar; surrogates are not matched into
            // pairs.
            if (e == 'u') {
                for (int k = 0; k < 4; ++k)
                    if (!more() || !hex(t_[at_++])) return false;
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    bool number() {
        take('-');
        // A leading zero stands alone: in 01 the 1 stays unread, and the caller refuses it as left
        // over.
        if (take('0')) {
        } else if (digit(peek())) {
            while (digit(peek())) ++at_;
        } else {
            return false;
        }
        if (take('.')) {
            if (!digit(peek())) return false;
            while (digit(peek())) ++at_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (!take('+')) take('-');
            if (!digit(peek())) return false;
            while (digit(peek())) ++at_;
        }
        return true;
    }

    std::string_view t_;
    // Never passes t_.size(), which the substr in word() needs in order not to throw.
    std::size_t at_ = 0;
};

// A text the program hands out: UTF-8, and JSON where it says so.
inline void requireText(std::string_view text, const char* what) {
    require(validUtf8(text), what, text);
}

inline void requireJson(std::string_view text, const char* what) {
    requireText(text, what);
    require(JsonCheck::valid(text), what, text);
}

}  // namespace fuzz
