/*
 * Appends JSON to one string as the calls come. Each value or opening bracket passes through
 * key(), which settles the comma and the name; the caller must pair the begin and end calls, as no
 * nesting is tracked.
 */
#include "JsonWriter.h"

#include <cstdio>

void JsonWriter::key(std::string_view name) {
    if (needComma_) out_ += ',';
    needComma_ = true;
    // Array elements and the outermost object have no name, so they get no colon.
    if (!name.empty()) {
        quoted(name);
        out_ += ':';
    }
}

void JsonWriter::quoted(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, and so as control
            // characters, where char is signed.
            out_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out_ += escaped;
        } else {
            out_ += c;  // UTF-8 passes through
        }
    }
    out_ += '"';
}

JsonWriter& JsonWriter::open(std::string_view name, char bracket) {
    key(name);
    out_ += bracket;
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    out_ += bracket;
    // The closed container is itself an element of its parent, so whatever follows needs a comma.
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginObject(std::string_view name) {
    return open(name, '{');
}

JsonWriter& JsonWriter::endObject() {
    return close('}');
}

JsonWriter& JsonWriter::beginArray(std::string_view name) {
    return open(name, '[');
}

JsonWriter& JsonWriter::endArray() {
    return close(']');
}

JsonWriter& JsonWriter::value(std::string_view name, std::string_view text) {
    key(name);
    quoted(text);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view name, long long number) {
    key(name);
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view name, bool flag) {
    key(name);
    out_ += flag ? "true" : "false";
    return *this;
}
