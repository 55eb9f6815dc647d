#pragma once

// What the typed entries over the read-outs share in every front-end: how
// long a rounded value's note stays and the room round their messages.
namespace EntryLook {

// How long a rounded value's note stays beside its read-out, in ms.
inline constexpr int noteMs = 5000;
// Between a message and the entry or read-out it is beside, and to the screen's
// edge, in design pixels (CSS pixels on the page).
inline constexpr int gap = 4;

}  // namespace EntryLook
