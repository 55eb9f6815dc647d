#pragma once

#include "LabelWriter.h"
#include "WindowLayout.h"

#include <array>
#include <string>
#include <string_view>

// The labels the page shows and the C++ handlers write: the three read-outs.
// The hidden diagnostic labels have no place on the page; their texts are dropped.
class WebLabels final : public LabelWriter {
public:
    static constexpr std::array<std::string_view, 3> shown{
        WindowLayout::fanLevelReadout, WindowLayout::pressureReadout, WindowLayout::flowReadout};

    void setLabelText(std::string_view labelName, std::string_view text) override;
    const std::string& text(std::string_view labelName) const;

private:
    std::array<std::string, shown.size()> texts_;
};
