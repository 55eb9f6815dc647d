#pragma once

#include "LabelWriter.h"

#include <map>
#include <string>

// Remembers the last text each label was given, and how often it was written.
class RecordingLabels final : public LabelWriter {
public:
    void setLabelText(std::string_view name, std::string_view text) override {
        texts[std::string(name)] = std::string(text);
        ++writes[std::string(name)];
    }
    std::map<std::string, std::string> texts;
    std::map<std::string, int> writes;
};
