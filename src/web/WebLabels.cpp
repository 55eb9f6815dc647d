/*
 * Stores each shown label's text at the index of its name in the list; other names are dropped on
 * writing and read as empty.
 */
#include "WebLabels.h"

#include <algorithm>

namespace {

// An unknown name gives shown.size(), so callers must compare before indexing.
std::size_t indexOf(std::string_view labelName) {
    return static_cast<std::size_t>(std::find(WebLabels::shown.begin(), WebLabels::shown.end(), labelName) -
                                    WebLabels::shown.begin());
}

}  // namespace

void WebLabels::setLabelText(std::string_view labelName, std::string_view text) {
    const std::size_t i = indexOf(labelName);
    if (i < texts_.size()) texts_[i].assign(text);
}

const std::string& WebLabels::text(std::string_view labelName) const {
    static const std::string none;
    const std::size_t i = indexOf(labelName);
    return i < texts_.size() ? texts_[i] : none;
}
