#pragma once

#include <string>
#include <string_view>

// A small JSON writer for the texts and data handed to the page: commas and
// quoting done in one place.
class JsonWriter {
public:
    JsonWriter& beginObject(std::string_view key = {});
    JsonWriter& endObject();
    JsonWriter& beginArray(std::string_view key = {});
    JsonWriter& endArray();
    JsonWriter& value(std::string_view key, std::string_view text);
    JsonWriter& value(std::string_view key, const char* text) { return value(key, std::string_view(text)); }
    JsonWriter& value(std::string_view key, long long number);
    JsonWriter& value(std::string_view key, int number) { return value(key, static_cast<long long>(number)); }
    JsonWriter& value(std::string_view key, bool flag);

    const std::string& str() const { return out_; }

private:
    void key(std::string_view name);
    JsonWriter& open(std::string_view name, char bracket);
    JsonWriter& close(char bracket);
    void quoted(std::string_view text);

    std::string out_;
    bool needComma_ = false;
};
