#pragma once

#include <string_view>

// How the calculation reaches the window's labels: by the control's name
// ("Label9"). The text is only valid during the call.
class LabelWriter {
public:
    virtual void setLabelText(std::string_view labelName, std::string_view text) = 0;

protected:
    ~LabelWriter() = default;
};
