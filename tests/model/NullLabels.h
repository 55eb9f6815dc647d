/*
 * Drops each text, so a calculation can run without keeping labels.
 */
#pragma once

#include "LabelWriter.h"

// Labels nobody reads.
class NullLabels final : public LabelWriter {
public:
    void setLabelText(std::string_view, std::string_view) override {}
};
