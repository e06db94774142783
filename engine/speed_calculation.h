#ifndef BREVALON_ENGINE_SPEED_CALCULATION_H_
#define BREVALON_ENGINE_SPEED_CALCULATION_H_

#include "engine/calculator_view.h"
#include "engine/message_service.h"
#include "engine/number_format.h"
#include "engine/saved_entry.h"

namespace brevalon {

// The calculator's one calculation: reads the three inputs through `view`,
// checks them against the material's row, shows at most one rejection (or,
// for PVC, the fume warning) through `messages`, and writes the formatted
// speed, or the empty text, as the result. Rewrites the layer count in layer
// mode and records an accepted thickness or layer count in `saved`. Keeps
// nothing between runs and lets no exception escape.
void CalcSpeed(CalculatorView& view, SavedEntries& saved,
               MessageService& messages, const NumberFormatService& formats);

}  // namespace brevalon

#endif  // BREVALON_ENGINE_SPEED_CALCULATION_H_
