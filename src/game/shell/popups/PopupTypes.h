#pragma once

#include <vector>

namespace brimvale::game {

// Every popup type the game can show, in drawing order: a later one draws above an earlier one.
// The subsystems install their templates in layer order, but a popup of a lower subsystem may
// have to draw above one of a higher (the congratulation above the seasonal event's screen), so
// the order is kept here, in one place. A type whose feature is not built yet is listed all the
// same: showing it does nothing until its template is installed.
const std::vector<const void*>& GamePopupTypes();

// The place of a popup type in that order, or -1 when it is not listed.
int DrawingOrderOf(const void* key);

} // namespace brimvale::game
